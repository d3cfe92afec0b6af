#include "catalogue/messages/Virtualization.h"
#include "msg/Common.h"
#include "msg/Jov.h"
#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/JovPluginOperation.h"
#include "platform/net/MessageInfo.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Envelope.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/VendorSettingsFixture.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"
#include "tests/virtualization/ScaledWaits.h"
#include "virtualization/PluginSyncInfo.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace plugin_registration_test {

namespace D = Jov::Record187Fields;
namespace F = EVGui::VirtaulServerInstanceInfoFields;
constexpr uint32_t kRequest = 16055, kReply = 16056, kXmlText = 9002;
// gamma (8) is reached directly, like alpha (5), the instance's client; delta (9)
// through its event manager.
constexpr unsigned long kDirect = 8, kRelayed = 9;
constexpr long kBusy = Msg::PluginOperationBusy, kNoDescription = Msg::PluginDescriptionNotBuilt,
               kUnreadable = Msg::VCenterInstanceNotRead;

// The proxy's answer for `vCenter`: no generic response when `code` is negative.
std::string answerXml(const std::string& vCenter, long code, const std::string& text = "") {
    Jov::PluginOpWrapperResp answer;
    answer.setstring(Jov::PluginOpWrapperRespFields::vCenterName, vCenter);
    FkMessageBase& response = *answer.getObjectAccessor(true, Jov::PluginOpWrapperRespFields::response);
    if (code >= 0) {
        FkMessageBase& generic = *response.getObjectAccessor(true, Jov::PluginOperationRespFields::genericResp);
        generic.setint64(Jov::GenericRespFields::errorCode, code);
        if (!text.empty()) generic.setstring(Jov::GenericRespFields::errorMessage, text);
    }
    std::string xml;
    EXPECT_EQ(answer.serialize(xml, true), 0);
    return xml;
}

// The answer as reply 16056 on a direct session.
PeerReply directAnswer(const std::string& vCenter, long code, const std::string& text = "") {
    std::string message = ClientPeer::chunk(9, 0, {{kXmlText, answerXml(vCenter, code, text)}}).message;
    message.replace(0, 4, ClientPeer::be32(kReply));
    return ClientPeer::raw(kReply, message);
}

// The request the proxy received.
Jov::PluginOpWrapperReq sentRequest(const PeerMessage& message) {
    Jov::PluginOpWrapperReq request;
    EXPECT_EQ(request.unserialize(message.payload), 0) << message.payload;
    return request;
}

class PluginRegistrationTest : public VendorSettingsFixture {
    // Waits of 300 s become 3 s.
    scaled_waits::ScaledWaits m_waits{0.01};

protected:
    void SetUp() override {
        VendorSettingsFixture::SetUp();
        Jov::RegisterSubsystem();
        Common::RegisterSubsystem();
        sql("UPDATE APP_Client SET releaseId = 10 WHERE id = 9");
        machines();
        ASSERT_EQ(KZGlobalParam().setWebConsoleURL("https://console.lan:443/webconsole/apps/"), 0);
        InstanceTypeVirtualServer instance(kVCenter);
        ASSERT_EQ(instance.setVirtualServerHost("vc1.lan"), 0);
        ASSERT_EQ(instance.setVirtualServerUser("administrator"), 0);
        ASSERT_EQ(instance.setVirtualServerPassword("stored-secret"), 0);
    }
    // The proxies' machines and the installation's brand lines.
    void machines(const std::string& brand = "") {
        const std::string file = tempDir().file("plugin.ini");
        std::ofstream out(file);
        out << "[ClientMachines]\nalpha.lan = 127.0.0.1:" << direct.port()
            << "\ngamma.lan = 127.0.0.1:" << direct.port() << "\ndelta.lan = 127.0.0.1:" << relay.port()
            << "\n[Brand]\n"
            << brand;
        out.close();
        KZPlatformInfo::setSettingsFile(file);
    }
    static Jov::Record187 description() {
        Jov::PluginConfigResp config;
        EXPECT_EQ(VirtualizationHandlers::of(WholeApp().app()).FetchPluginInformation(config), 0);
        return *config.getObjectAccessor<Jov::Record187>(true, Jov::PluginConfigRespFields::plugin);
    }
    static Common::UserPassword credentials() {
        Common::UserPassword account;
        account.setstring(Common::UserPasswordFields::userName, "administrator");
        account.setpstringobject(Common::UserPasswordFields::password, {"5sealed", 5});
        return account;
    }
    static long operate(unsigned long proxy, const std::string& vCenter, std::string& text) {
        return VirtualizationHandlers::of(WholeApp().app())
            .PerformPluginOperation(proxy, vCenter, credentials(), Jov::PLUGIN_REGISTER, 0, text);
    }
    // The host's hand-over of a relayed answer once the relay got `count` requests.
    std::thread hostAnswers(size_t count, std::string xml) {
        return std::thread([this, count, xml] {
            relay.receivedAtLeast(count);
            Envelope reply;
            RequestItems().text(kXmlText, xml).writeTo(reply.info());
            VirtualizationHandlers::of(WholeApp().app()).PluginOperationResponse(&reply.info());
        });
    }
    ClientPeer direct, relay;
};

TEST_F(PluginRegistrationTest, TheDescriptionFollowsTheWebConsoleUrlAndTheBrand) {
    struct Case {
        const char* url;
        const char* brand;
        const char* baseUrl;
        const char* summaryHost;
        const char* company;
    } cases[] = {
        {"https://console.lan:443/webconsole/apps/", "", "https://console.lan:443/webconsole/", "[console.lan]",
         "Tarnwick"},
        // The last "webconsole/" counts; a URL without a port names no host.
        {"https://console.lan/webconsole/webconsole/x", "", "https://console.lan/webconsole/webconsole/", "[]",
         "Tarnwick"},
        // Nor does one without "//".
        {"console.lan:443/webconsole/", "", "console.lan:443/webconsole/", "[]", "Tarnwick"},
        {"http://h:81/webconsole/", "nOEMID = 7\nnMiniBrandID = 3\nsOemName3 = Example Systems\n",
         "http://h:81/webconsole/", "[h]", "Example Systems"},
        // A brand id without a name keeps the default.
        {"http://h:81/webconsole/", "nOEMID = 7\nnMiniBrandID = 4\n", "http://h:81/webconsole/", "[h]", "Tarnwick"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        ASSERT_EQ(KZGlobalParam().setWebConsoleURL(c.url), 0);
        machines(c.brand);
        Jov::Record187 plugin = description();
        EXPECT_EQ(plugin.getstring(D::webConsoleBaseUrl), c.baseUrl);
        EXPECT_EQ(plugin.getstring(D::pluginFileUrl), std::string(c.baseUrl) + "manageVM-plugin.xml");
        EXPECT_NE(plugin.getstring(D::summary).find(c.summaryHost), std::string::npos) << plugin.getstring(D::summary);
        EXPECT_EQ(plugin.getstring(D::companyName), c.company);
        EXPECT_EQ(plugin.getstring(D::pluginKey), "com.tarnwick.ManageVM");
        EXPECT_EQ(plugin.getstring(D::descriptionVersion), "1.0");
        EXPECT_EQ(plugin.getstring(D::pluginVersion), "4.0.1");
        EXPECT_FALSE(plugin.getstring(D::label).empty());
    }
    // The contact: the stored administrator address, else the default.
    EXPECT_EQ(description().getstring(D::contactEmail), "support@tarnwick.com");
    ASSERT_EQ(KZGlobalParam().set(EXTENSION_ADMIN_EMAIL, "admin@example.lan"), 0);
    ASSERT_EQ(KZGlobalParam().set(VM_PLUGIN_KEY_PREFIX, "lan.example"), 0);
    EXPECT_EQ(description().getstring(D::contactEmail), "admin@example.lan");
    EXPECT_EQ(description().getstring(D::pluginKey), "lan.example.ManageVM");
}

TEST_F(PluginRegistrationTest, AnUnusableWebConsoleUrlSendsNothing) {
    ASSERT_EQ(KZGlobalParam().setWebConsoleURL("https://console.lan:443/console/"), 0);
    Jov::PluginConfigResp config;
    EXPECT_EQ(VirtualizationHandlers::of(WholeApp().app()).FetchPluginInformation(config), -1);
    std::string text;
    EXPECT_EQ(operate(kDirect, "vc1.lan", text), kNoDescription);
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(direct.received().empty());
}

// The direct session: the reply is read on the requester's thread.
TEST_F(PluginRegistrationTest, TheProxysAnswerIsTheResult) {
    struct Case {
        const char* what;
        long code;
        const char* text;
        long result;
        std::vector<std::string> events;
    } cases[] = {
        {"no generic response",
         -1,
         "",
         0,
         {"1 23000797 0 0 The VM management plug-in operation on the vCenter completed."}},
        {"code 0", 0, "", 0, {"1 23000797 0 0 The VM management plug-in operation on the vCenter completed."}},
        {"an error",
         77,
         "vCenter refused the login",
         77,
         {"4 23000798 0 0 The VM management plug-in operation failed for the plug-in at "
          "[https://console.lan:443/webconsole/manageVM-plugin.xml]."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        direct.on(kRequest, {directAnswer("vc1.lan", c.code, c.text)});
        forgetRecords();
        std::string text;
        EXPECT_EQ(operate(kDirect, "vc1.lan", text), c.result);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(recordedEvents(), c.events);
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_TRUE(VirtualizationHandlers::mapPluginInfo.empty());
    }
    // What the proxy got: vCenter, the credentials as given, the operation and the plug-in.
    Jov::PluginOpWrapperReq request = sentRequest(direct.received().at(0));
    EXPECT_EQ(request.getstring(Jov::PluginOpWrapperReqFields::vCenterName), "vc1.lan");
    FkMessageBase& account = *request.getObjectAccessor(true, Jov::PluginOpWrapperReqFields::credentials);
    EXPECT_EQ(account.getpstringobjectByRef(Common::UserPasswordFields::password), (FkProtectedText{"5sealed", 5}));
    FkMessageBase& operation = *request.getObjectAccessor(true, Jov::PluginOpWrapperReqFields::operation);
    EXPECT_EQ(operation.getint64(Jov::Record188Fields::operation), Jov::PLUGIN_REGISTER);
    EXPECT_EQ(operation.getObjectAccessor(true, Jov::Record188Fields::plugin)->getstring(D::pluginFileUrl),
              "https://console.lan:443/webconsole/manageVM-plugin.xml");
}

// A proxy that cannot be reached answers at once, nothing waits: one
// without an event-manager name (pseudo has no host), one whose session
// does not attach and one whose event manager does not take the connection
// (beta has no machine; below release 11 it is reached through its event
// manager).
TEST_F(PluginRegistrationTest, AProxyThatCannotBeReachedAnswersAtOnce) {
    const struct Case {
        const char* what;
        unsigned long proxy;
        unsigned long release;
        const char* expected;
    } cases[] = {
        {"no event-manager name", 7, 0,
         R"(result 1, text [The access node of the plug-in operation could not be prepared.]
rows: none
records: none
log:
error FetchPluginInformation: Failed to get OEM Id hence setting the company name to default
error PerformPluginOperation: Error [1] fetching mangled client name or client host name for client Id [7]
)"},
        {"a session that does not attach", 6, 14,
         R"(result 3, text [The event manager of the access node could not be reached.]
rows: none
records: none
log:
error FetchPluginInformation: Failed to get OEM Id hence setting the company name to default
error AttemptSessionAttach: Cannot reach client [6] at [beta.lan*beta*0*0]: 0x80070057 client machine 'beta.lan' has no entry in the client directory [Connect at CKzNetwork:110]
error PerformPluginOperation: AttemptSessionAttach to [beta.lan] failed
)"},
        {"an event manager that does not take the connection", 6, 10,
         R"(result 3, text [The event manager of the access node could not be reached.]
rows: none
records: none
log:
error FetchPluginInformation: Failed to get OEM Id hence setting the company name to default
error VoVizU: Cannot connect to [EvMgrC] of [beta.lan]: 0x80070057 client machine 'beta.lan' has no entry in the client directory [Connect at CKzNetwork:110]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.release) sql("UPDATE APP_Client SET releaseId = ?1 WHERE id = ?2", {c.release, c.proxy});
        std::string text;
        const RowSnapshot before = RowSnapshot::take();
        const long result = operate(c.proxy, "vc1.lan", text);
        EXPECT_EQ(outcomeText("result " + std::to_string(result) + ", text [" + text + "]\n",
                              before.changesTo(RowSnapshot::take())),
                  c.expected);
        EXPECT_TRUE(VirtualizationHandlers::mapPluginInfo.empty());
    }
    EXPECT_TRUE(direct.received().empty());
    EXPECT_TRUE(relay.received().empty());
}

// Through the event manager the host hands the reply over; a second
// operation on the same vCenter is refused at once, another letter case is
// another vCenter.
TEST_F(PluginRegistrationTest, OneOperationPerVCenterAtATime) {
    std::string firstText, busyText;
    long first = -1;
    std::thread firstOperation([&] { first = operate(kRelayed, "vc1.lan", firstText); });
    relay.receivedAtLeast(1);
    EXPECT_EQ(operate(kRelayed, "vc1.lan", busyText), kBusy);
    EXPECT_NE(busyText.find("vc1.lan"), std::string::npos) << busyText;
    std::thread host = hostAnswers(1, answerXml("vc1.lan", -1));
    firstOperation.join();
    host.join();
    EXPECT_EQ(first, 0) << firstText;
    EXPECT_EQ(relay.received().size(), 1u);

    std::thread other = hostAnswers(2, answerXml("VC1.lan", 5, "other vCenter"));
    std::string text;
    EXPECT_EQ(operate(kRelayed, "VC1.lan", text), 5);
    other.join();
    EXPECT_EQ(text, "other vCenter");
}

TEST_F(PluginRegistrationTest, ALateReplyIsDropped) {
    std::string text;
    EvLogCapture log;
    EXPECT_EQ(operate(kRelayed, "vc1.lan", text), 6);
    EXPECT_TRUE(log.contains("Timed out waiting for response"));
    EXPECT_FALSE(text.empty());
    Envelope late;
    RequestItems().text(kXmlText, answerXml("vc1.lan", 9)).writeTo(late.info());
    VirtualizationHandlers::of(WholeApp().app()).PluginOperationResponse(&late.info());
    EXPECT_TRUE(VirtualizationHandlers::mapPluginInfo.empty());
}

// The instance's operation: its stored credentials, sealed, to its proxies in turn.
TEST_F(PluginRegistrationTest, TheInstanceTriesItsProxiesInTurn) {
    memberServers({static_cast<long>(kRelayed), static_cast<long>(kDirect)});
    direct.on(kRequest, {directAnswer("vc1.lan", -1)});
    std::string text;
    EXPECT_EQ(
        VirtualizationHandlers::of(WholeApp().app()).PerformPluginOperation(kVCenter, Jov::PLUGIN_UNREGISTER, 0, text),
        0)
        << text;
    ASSERT_EQ(relay.received().size(), 1u);
    Jov::PluginOpWrapperReq request = sentRequest(direct.received().at(0));
    FkMessageBase& account = *request.getObjectAccessor(true, Jov::PluginOpWrapperReqFields::credentials);
    EXPECT_EQ(account.getstring(Common::UserPasswordFields::userName), "administrator");
    const FkProtectedText& password = account.getpstringobjectByRef(Common::UserPasswordFields::password);
    EXPECT_EQ(password.encryptionType, 5);
    EXPECT_EQ(password.value.find("stored-secret"), std::string::npos);
    EXPECT_EQ(relay.received()[0].payload.find("stored-secret"), std::string::npos);
}

// The first proxy that answers ends the turn: the next one is never asked.
TEST_F(PluginRegistrationTest, TheFirstProxyThatAnswersEndsTheTurn) {
    memberServers({static_cast<long>(kDirect), static_cast<long>(kRelayed)});
    direct.on(kRequest, {directAnswer("vc1.lan", 0)});
    std::string text;
    EXPECT_EQ(
        VirtualizationHandlers::of(WholeApp().app()).PerformPluginOperation(kVCenter, Jov::PLUGIN_REGISTER, 0, text), 0)
        << text;
    EXPECT_EQ(direct.received().size(), 1u);
    EXPECT_TRUE(relay.received().empty());
}

TEST_F(PluginRegistrationTest, NothingIsSentWithoutARecentClientOrProxies) {
    struct Case {
        const char* what;
        const char* change;
        unsigned long instance;
        long result;
    } cases[] = {
        {"no proxies", "", kVCenter, 0},
        {"client below release 15", "UPDATE APP_Client SET releaseId = 14 WHERE id = 5", kVCenter, 0},
        {"unknown instance", "", 999, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (*c.change) {
            memberServers({static_cast<long>(kDirect)});
            sql(c.change);
        }
        std::string text;
        const long result = VirtualizationHandlers::of(WholeApp().app())
                                .PerformPluginOperation(c.instance, Jov::PLUGIN_REGISTER, 0, text);
        if (c.result == 0) {
            EXPECT_EQ(result, 0);
        } else {
            EXPECT_NE(result, 0);
            EXPECT_EQ(text, EvEvent().evPrintf(static_cast<unsigned long>(kUnreadable)));
        }
        EXPECT_TRUE(direct.received().empty());
    }
}

// The instance's operation with each read of its vCenter, credentials and
// client denied in turn (no member servers: nothing to ask when all are
// read), and with a stored password that does not open: a read that fails
// answers its code with the instance's text and sends nothing.
TEST_F(PluginRegistrationTest, AnInstanceThatCannotBeReadSendsNothing) {
    const AnswerText operation = [] {
        std::string text;
        const long result = VirtualizationHandlers::of(WholeApp().app())
                                .PerformPluginOperation(kVCenter, Jov::PLUGIN_REGISTER, 0, text);
        return "result " + std::to_string(result) + ", text [" + text + "]\n";
    };
    WorldCopies world;
    EXPECT_EQ(world.run(0, operation).outcome, "result 0, text []\nrows: none\nrecords: none\n");
    // The instance (its row, its subclients, its properties), then its client.
    const char* const tables[] = {"APP_InstanceName", "APP_Application", "APP_InstanceProp", "APP_Application"};
    for (int nth = 1; nth <= 4; ++nth) {
        const DeniedRun run = world.run(nth, operation);
        EXPECT_EQ(run.table, tables[nth - 1]) << nth;
        EXPECT_EQ(run.outcome, "result -1, text [" + EvEvent().evPrintf(static_cast<unsigned long>(kUnreadable)) +
                                   "]\nrows: none\nrecords: none\n")
            << nth;
    }
    // A stored password that does not open.
    world.fresh();
    sql("UPDATE APP_InstanceProp SET attrVal = 'not-sealed' WHERE attrName = 'Virtual Server Password'");
    EXPECT_EQ(operation(), "result " + std::to_string(kEntityBadValue) + ", text [" +
                               EvEvent().evPrintf(static_cast<unsigned long>(kUnreadable)) + "]\n");
    EXPECT_TRUE(direct.received().empty());
    EXPECT_TRUE(relay.received().empty());
}

// The instance's operation with its proxy gamma, each read denied in turn:
// a read of the instance, its client's release or its proxies that fails
// answers its code and text and sends nothing; a setting of the plug-in's
// description that does not read keeps its default. The 13th read (whether
// gamma is reached directly) sends through its event manager and waits out
// the time-out: left out.
TEST_F(PluginRegistrationTest, EachDeniedReadOfTheOperationIsItsAnswer) {
    memberServers({static_cast<long>(kDirect)});
    direct.on(kRequest, {directAnswer("vc1.lan", -1)});
    const AnswerText operation = [this] {
        const size_t sentBefore = direct.received().size();
        std::string text;
        const long result = VirtualizationHandlers::of(WholeApp().app())
                                .PerformPluginOperation(kVCenter, Jov::PLUGIN_REGISTER, 0, text);
        return "result " + std::to_string(result) + ", text [" + text + "], sent " +
               std::to_string(direct.received().size() - sentBefore) + "\n";
    };
    const std::string instance = "result -1, text [" + EvEvent().evPrintf(static_cast<unsigned long>(kUnreadable)) +
                                 "], sent 0\nrows: none\nrecords: none\n";
    const std::map<int, std::string> expected = byRead({
        {{0, 7, 9, 10, 11}, R"(result 0, text [], sent 1
rows: none
records:
event severity=1 messageId=0x23000797 text=The VM management plug-in operation on the vCenter completed.
)"},
        {{1, 2, 3, 4, 5}, instance},
        {{6}, R"(result -1, text [The access node of the plug-in operation could not be prepared.], sent 0
rows: none
records: none
)"},
        {{8},
         R"(result 587204323, text [The description of the VM management plug-in could not be built: the web console URL is not set or holds no "webconsole/".], sent 0
rows: none
records: none
)"},
        {{12}, R"(result 1, text [The access node of the plug-in operation could not be prepared.], sent 0
rows: none
records: none
)"},
        {{14}, R"(result 3, text [The event manager of the access node could not be reached.], sent 0
rows: none
records: none
)"},
    });
    WorldCopies world;
    const DeniedRun whole = world.run(0, operation);
    EXPECT_EQ(whole.outcome, expected.at(0));
    EXPECT_EQ(whole.reads, 14);
    for (int nth = 1; nth <= whole.reads; ++nth) {
        if (nth == 13) continue;
        EXPECT_EQ(world.run(nth, operation).outcome, expected.at(nth)) << nth;
    }
}

// The instance settings: a changed flag registers or unregisters.
class PluginSettingTest : public PluginRegistrationTest {
protected:
    void SetUp() override {
        PluginRegistrationTest::SetUp();
        memberServers({static_cast<long>(kDirect)});
    }
    static EVGui::SetApplicationPropertyReq flag(bool registered) {
        EVGui::SetApplicationPropertyReq r = request(1);
        info(r).setint64(F::vCenterPluginRegistered, registered ? 1 : 0);
        return r;
    }
    static bool registered() {
        bool value = false;
        EXPECT_EQ(InstanceTypeVirtualServer(kVCenter).getVcenterPluginRegistered(value), 0);
        return value;
    }
};

TEST_F(PluginSettingTest, RegisteringAndRemovingThePlugin) {
    direct.on(kRequest, {directAnswer("vc1.lan", -1)});
    // The request's account with an empty host: the stored host is the vCenter.
    EVGui::SetApplicationPropertyReq r = flag(true);
    account(info(r), F::account, "root", "typed-secret");
    EvLogCapture log;
    ASSERT_EQ(set(r).result, 0);
    EXPECT_FALSE(log.contains("typed-secret"));
    EXPECT_TRUE(registered());
    bool enabled = false;
    EXPECT_EQ(KZGlobalParam().getIsVCenterPluginEnabled(enabled), 0);
    EXPECT_TRUE(enabled);
    Jov::PluginOpWrapperReq sent = sentRequest(direct.received().at(0));
    EXPECT_EQ(sent.getstring(Jov::PluginOpWrapperReqFields::vCenterName), "vc1.lan");
    EXPECT_EQ(direct.received()[0].payload.find("typed-secret"), std::string::npos);
    EXPECT_TRUE(has(auditedIds(), "55000313"));

    // The same flag again: no operation.
    ASSERT_EQ(set(flag(true)).result, 0);
    EXPECT_EQ(direct.received().size(), 1u);

    // Removal without an account: the instance's stored credentials.
    ASSERT_EQ(set(flag(false)).result, 0);
    EXPECT_FALSE(registered());
    ASSERT_EQ(direct.received().size(), 2u);
    EXPECT_EQ(sentRequest(direct.received()[1])
                  .getObjectAccessor(true, Jov::PluginOpWrapperReqFields::operation)
                  ->getint64(Jov::Record188Fields::operation),
              Jov::PLUGIN_UNREGISTER);
    EXPECT_TRUE(has(auditedIds(), "55000314"));
}

// The request's writes are committed before the wait: another connection
// sees the flag while the proxy is asked; no secret reaches the log.
TEST_F(PluginSettingTest, TheFlagIsCommittedBeforeTheWait) {
    memberServers({static_cast<long>(kRelayed)});
    bool seenDuringWait = false;
    std::thread host([&] {
        relay.receivedAtLeast(1);
        seenDuringWait = registered();
        Envelope reply;
        RequestItems().text(kXmlText, answerXml("vc1.lan", -1)).writeTo(reply.info());
        VirtualizationHandlers::of(WholeApp().app()).PluginOperationResponse(&reply.info());
    });
    EvLogCapture log;
    XmlAnswer answer = set(flag(true));
    host.join();
    EXPECT_EQ(answer.result, 0) << answer.xml;
    EXPECT_TRUE(seenDuringWait);
    EXPECT_TRUE(registered());
    EXPECT_FALSE(log.contains("stored-secret"));
    EXPECT_EQ(relay.received().at(0).payload.find("stored-secret"), std::string::npos);
}

// A flag that cannot be stored asks no proxy and the request goes on; a
// commit before the wait that fails answers the transaction's text and
// asks no proxy either.
TEST_F(PluginSettingTest, AFlagNotStoredOrNotCommittedAsksNoProxy) {
    direct.on(kRequest, {directAnswer("vc1.lan", -1)});
    using Fault = std::function<std::shared_ptr<void>()>;
    const struct {
        const char* name;
        Fault fault;
        const char* outcome;
    } cases[] = {
        {"the flag's write refused",
         [] {
             // As a constraint of the database refuses it.
             sql("CREATE TEMP TRIGGER refused_flag BEFORE INSERT ON main.APP_InstanceProp WHEN NEW.attrName = "
                 "'vCenter Plugin Registered' BEGIN SELECT RAISE(ABORT, 'write refused'); END");
             return std::shared_ptr<void>(nullptr, [](void*) { sql("DROP TRIGGER temp.refused_flag"); });
         },
         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=6 componentNameId=31 attrName=Virtual Server Instance Type attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550001B7 text=Instance type [VMware host]
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Instance type changed from [Other hypervisor] to [VMware host]
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=VMware host
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from getInstanceType.
error setVirtualServerApplicationProps: Error returned from [setVcenterPluginRegistered]
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Instance type changed from [Other hypervisor] to [VMware host]]
sent 0
)o"},
        {"the commit refused", [] { return std::make_shared<FailingCommit>(1); }, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="constraint failed" />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: constraint failed
sent 0
)o"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer;
        {
            const std::shared_ptr<void> fault = c.fault();
            answer = set(flag(true));
        }
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())) +
                      "sent " + std::to_string(direct.received().size()) + "\n",
                  c.outcome);
        EXPECT_FALSE(registered());
    }
}

// A proxy that refuses the registration, or closes the session or answers
// no frame in place of its answer (waited for, 300 s scaled): the flag goes
// back, the request stops with the operation's code and text, nothing is audited.
TEST_F(PluginSettingTest, AFailedRegistrationPutsTheFlagBackAndStops) {
    const std::string timedOut = EvEvent().evPrintf(Msg::PluginAccessNodeTimedOut);
    const struct Case {
        std::string what;
        std::vector<PeerReply> answer;
        GenericFailure failure;
    } cases[] = {
        {"the proxy refuses", {directAnswer("vc1.lan", 41, "no such vCenter")}, {41, "no such vCenter"}},
        {describe(PeerFailure::HangUp), ClientPeer::failing(PeerFailure::HangUp), {6, timedOut}},
        {describe(PeerFailure::Malformed), ClientPeer::failing(PeerFailure::Malformed), {6, timedOut}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        direct.on(kRequest, c.answer);
        EVGui::SetApplicationPropertyReq r = flag(true);
        r.getObjectAccessor(true, EVGui::SetApplicationPropertyReqFields::appProp)
            ->setint64(EVGui::ApplicationPropFields::dataCollectionMethod, 2);
        XmlAnswer answer = set(r);
        EXPECT_EQ(answer.failure(), c.failure);
        EXPECT_FALSE(registered());
        EXPECT_EQ(stored("Data Collection Method"), "");
        EXPECT_FALSE(has(auditedIds(), "55000313"));
        EXPECT_TRUE(VirtualizationHandlers::mapPluginInfo.empty());
    }
}

}  // namespace plugin_registration_test
