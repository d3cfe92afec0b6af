// The internet gateway and HTTP proxy settings through the host's table: the
// read in each gateway mode, the change with its stores and audit records,
// the proxy password kept in its stored form only, the metrics service asked
// to register again (a scripted peer on loopback), and changes that fail
// leaving nothing.

#include "catalogue/messages/Common.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/services/KZMetricsService.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/halvorn/HalvornCaller.h"
#include "tests/halvorn/metrics/MetricsParams.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RequestFaults.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace internet_gateway_test {

using halvorn_caller::kAdmin;
using halvorn_caller::kAlice;
using metrics_params::logged;
using metrics_params::set;
using metrics_params::stored;
namespace Config = EVGui::ProxyClientConfigurationFields;
namespace Client = KzEntities::ClientEntityFields;
namespace Account = Common::UserPasswordFields;
constexpr const char* kHandler = "handleProxyInfoRequest";
constexpr uint32_t kServiceRequest = KZMetricsService::kRequest;
constexpr long long kDisconnect = 2, kConnect = 4;

using Settings = std::map<std::string, std::string>;

// The settings of a Halvorn that reaches the internet through client 5,
// with an HTTP proxy that needs a user.
const Settings kThroughClient{{OSTRAND_SURVEY_USE_METRICS_AS_PROXY, "0"},
                              {OSTRAND_SURVEY_PROXY_CLIENT, "5"},
                              {OSTRAND_SURVEY_PROXYCLIENT_ENABLED, "1"},
                              {OSTRAND_SURVEY_SENDLOGFILE_PROXYCLIENT_ENABLED, "0"},
                              {OSTRAND_SURVEY_PRIVATE_PROXYCLIENT_ENABLED, "0"},
                              {DWNLD_INTERNET_GTWY_ENABLED, "1"},
                              {IGNORE_HTTP_PROXY_FOR_SEND_LOG, "0"},
                              {SENDLOGS_USE_HTTP_PROXY, "1"},
                              {SENDLOGS_HTTP_PROXY_SITE, "proxy.lan"},
                              {SENDLOGS_HTTP_PROXY_PORT, "8080"},
                              {OSTRAND_USE_PROXY_AUTHENTICATION, "1"},
                              {SENDLOGS_HTTP_PROXY_USER, "bob"}};

// A requested configuration, as the console sends it.
struct Change {
    int mode = 2;
    int client = 5;
    bool privateMetrics = false, publicMetrics = true, sendLog = false;
    bool useHttpProxy = true;
    std::string location = "proxy.lan";
    int port = 8080;
    bool authentication = true;
    std::optional<std::string> user = "bob", password;
    std::optional<int> protocol, passiveFtp;
    bool ignoreProxyForSendLog = false;

    EVGui::SetProxyClientReq request() const {
        EVGui::ProxyClientConfiguration config;
        config.setint64(Config::gatewayMode, mode);
        KzEntities::ClientEntity gateway;
        gateway.setint64(Client::clientId, client);
        config.setObjectAccessor(Config::gatewayClient, gateway);
        config.setint64(Config::privateMetricsThroughGateway, privateMetrics);
        config.setint64(Config::publicMetricsThroughGateway, publicMetrics);
        config.setint64(Config::sendLogThroughGateway, sendLog);
        config.setint64(Config::useHttpProxy, useHttpProxy);
        config.setstring(Config::httpProxyLocation, location);
        config.setint64(Config::httpProxyPort, port);
        config.setint64(Config::httpProxyAuthentication, authentication);
        Common::UserPassword account;
        if (user) account.setstring(Account::userName, *user);
        if (password) account.setpstringobject(Account::password, FkProtectedText{*password, 1});
        config.setObjectAccessor(Config::httpProxyAccount, account);
        if (protocol) config.setint64(Config::downloadProtocol, *protocol);
        if (passiveFtp) config.setint64(Config::passiveFtp, *passiveFtp);
        config.setint64(Config::ignoreHttpProxyForSendLog, ignoreProxyForSendLog);
        EVGui::SetProxyClientReq req;
        req.setObjectAccessor(EVGui::SetProxyClientReqFields::configuration, config);
        return req;
    }
};

class InternetGateway : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        seedClient(5, "gateway").host("gateway.lan");
        seedClient(6, "relay").host("relay.lan");
        std::ofstream file(tempDir().file("platform.ini"));
        file << "[Base]\ndLIBDIR = " << libraryFolder() << "\n[ClientMachines]\n"
             << KZMetricsService::kServiceName << " = 127.0.0.1:" << service.port() << "\n";
        file.close();
        KZPlatformInfo::setSettingsFile(tempDir().file("platform.ini"));
        service.on(kServiceRequest, {ClientPeer::single(kServiceRequest + 1, ClientPeer::be32(0))});
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        unsetenv("KZ_KEY_DIR");
        RightsFixture::TearDown();
    }
    // The test program sits in tests/ of the build, the libraries in lib/.
    static std::string libraryFolder() {
        return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib").string();
    }
    static void store(const Settings& settings) {
        for (const auto& [name, value] : settings) set(name.c_str(), value);
    }
    static EVGui::ProxyClientConfiguration read(uint32_t user = kAlice) {
        Envelope env;
        halvorn_caller::asCaller(env, user);
        const XmlAnswer answer = callXml(kHandler, EVGui::GetProxyClientReq(), env);
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<EVGui::GetProxyClientResp>();
        auto* config = response.getObjectAccessor<EVGui::ProxyClientConfiguration>(
            false, EVGui::GetProxyClientRespFields::configuration);
        EXPECT_NE(config, nullptr) << answer.xml;
        return config ? *config : EVGui::ProxyClientConfiguration();
    }
    static GenericFailure send(const EVGui::SetProxyClientReq& request, uint32_t user = kAdmin) {
        Envelope env;
        halvorn_caller::asCaller(env, user);
        return callXml(kHandler, request, env).failureAs<KZGui::GenericResp>();
    }
    // The audit records: the operation in hexadecimal and the rendered text.
    static std::vector<std::string> audits() {
        return column(
            "SELECT printf('%X ', a.operation) || p.text FROM EvGuiAudits a JOIN EvGuiAuditParams p ON "
            "p.auditKey = a.recordKey ORDER BY a.id, p.position");
    }
    static std::vector<std::string> parameters() {
        return column("SELECT name || '=' || value FROM QZGlobalParam ORDER BY name");
    }
    // The message types the metrics service received.
    std::vector<long long> serviceTypes() const {
        std::vector<long long> types;
        for (const PeerMessage& message : service.received()) {
            if (message.messageType != kServiceRequest || message.payload.size() < 8) continue;
            long long type = 0;
            for (size_t i = message.payload.size() - 8; i < message.payload.size(); ++i)
                type = type << 8 | static_cast<unsigned char>(message.payload[i]);
            types.push_back(type);
        }
        return types;
    }
    static std::optional<int64_t> field(const FkMessageBase& config, const FkField& f) {
        if (!config.isSet(f)) return std::nullopt;
        return config.getint64(f);
    }

    ClientPeer service;
};

TEST_F(InternetGateway, ReadAnswersTheGatewayModeAndItsUses) {
    struct Case {
        const char* name;
        Settings settings;
        int mode;
        std::optional<int64_t> privateMetrics, publicMetrics, sendLog;
        int64_t clientId;
        std::string clientName;
    };
    const std::vector<Case> cases{
        {"never configured", {}, 1, std::nullopt, std::nullopt, std::nullopt, 0, ""},
        {"public metrics through the client",
         {{OSTRAND_SURVEY_PROXY_CLIENT, "5"},
          {OSTRAND_SURVEY_PROXYCLIENT_ENABLED, "1"},
          {OSTRAND_SURVEY_SENDLOGFILE_PROXYCLIENT_ENABLED, "0"},
          {OSTRAND_SURVEY_PRIVATE_PROXYCLIENT_ENABLED, "0"},
          {DWNLD_INTERNET_GTWY_ENABLED, "0"}},
         2,
         std::nullopt,
         1,
         std::nullopt,
         5,
         "gateway"},
        {"downloads alone through the client",
         {{OSTRAND_SURVEY_PROXY_CLIENT, "6"}, {DWNLD_INTERNET_GTWY_ENABLED, "1"}},
         2,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         6,
         "relay"},
        {"every use through the client",
         {{OSTRAND_SURVEY_PROXY_CLIENT, "5"},
          {OSTRAND_SURVEY_PROXYCLIENT_ENABLED, "1"},
          {OSTRAND_SURVEY_SENDLOGFILE_PROXYCLIENT_ENABLED, "1"},
          {OSTRAND_SURVEY_PRIVATE_PROXYCLIENT_ENABLED, "1"}},
         2,
         1,
         1,
         1,
         5,
         "gateway"},
        {"a client that is gone",
         {{OSTRAND_SURVEY_PROXY_CLIENT, "9"}},
         1,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         9,
         ""},
        {"the metrics server, whatever the uses hold",
         {{OSTRAND_SURVEY_USE_METRICS_AS_PROXY, "1"},
          {OSTRAND_SURVEY_PROXY_CLIENT, "5"},
          {OSTRAND_SURVEY_PROXYCLIENT_ENABLED, "1"},
          {OSTRAND_SURVEY_SENDLOGFILE_PROXYCLIENT_ENABLED, "1"}},
         3,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         0,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam");
        store(c.settings);
        auto config = read();
        EXPECT_EQ(config.getint64(Config::gatewayMode), c.mode);
        EXPECT_EQ(field(config, Config::privateMetricsThroughGateway), c.privateMetrics);
        EXPECT_EQ(field(config, Config::publicMetricsThroughGateway), c.publicMetrics);
        EXPECT_EQ(field(config, Config::sendLogThroughGateway), c.sendLog);
        auto* client = config.getObjectAccessor<KzEntities::ClientEntity>(false, Config::gatewayClient);
        ASSERT_NE(client, nullptr);
        EXPECT_EQ(client->getint64(Client::clientId), c.clientId);
        EXPECT_EQ(client->getstring(Client::clientName), c.clientName);
    }
}

TEST_F(InternetGateway, ReadAnswersTheHttpProxyAndDownloadsButNeverThePassword) {
    store(kThroughClient);
    ASSERT_EQ(KZGlobalParam().setSendLogsHttpProxyPassword(sealPassword("Proxy-Secret")), 0);
    ASSERT_EQ(KZGlobalParam().setRarazizePatchShouldUsePassiveFTP(1), 0);
    ASSERT_EQ(KZGlobalParam().setRarazizePatchDownloadProtocol("HTTPS"), 0);
    set(IGNORE_HTTP_PROXY_FOR_SEND_LOG, "1");
    Envelope env;
    halvorn_caller::asCaller(env, kAlice);
    const XmlAnswer answer = callXml(kHandler, EVGui::GetProxyClientReq(), env);
    EXPECT_EQ(answer.xml.find("Proxy-Secret"), std::string::npos);
    const std::string kept = stored(SENDLOGS_HTTP_PROXY_PASSWORD).value_or("");
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(answer.xml.find(kept), std::string::npos) << answer.xml;
    auto config = read();
    EXPECT_EQ(field(config, Config::useHttpProxy), 1);
    EXPECT_EQ(config.getstring(Config::httpProxyLocation), "proxy.lan");
    EXPECT_EQ(field(config, Config::httpProxyPort), 8080);
    EXPECT_EQ(field(config, Config::httpProxyAuthentication), 1);
    auto* account = config.getObjectAccessor<Common::UserPassword>(false, Config::httpProxyAccount);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->getstring(Account::userName), "bob");
    EXPECT_FALSE(account->isSet(Account::password));
    EXPECT_EQ(field(config, Config::downloadProtocol), 3);
    EXPECT_EQ(field(config, Config::passiveFtp), 1);
    EXPECT_EQ(field(config, Config::ignoreHttpProxyForSendLog), 1);
}

TEST_F(InternetGateway, ReadOfNothingStoredReportsNoProxyInUse) {
    EvLogCapture log;
    auto config = read();
    EXPECT_EQ(field(config, Config::useHttpProxy), 0);
    EXPECT_EQ(field(config, Config::httpProxyAuthentication), 0);
    EXPECT_EQ(config.getObjectAccessor<Common::UserPassword>(false, Config::httpProxyAccount), nullptr);
    EXPECT_EQ(field(config, Config::ignoreHttpProxyForSendLog), 0);
    EXPECT_EQ(field(config, Config::passiveFtp), 0);
    EXPECT_EQ(field(config, Config::downloadProtocol), std::nullopt);
    EXPECT_TRUE(
        logged(log, "Error [524289] returned while retrieving Internet Gateway - IGNORE_HTTP_FOR_SEND_LOG_JOB"));
}

TEST_F(InternetGateway, ReadNamesTheDownloadProtocolByItsText) {
    struct Case {
        const char* stored;
        std::optional<int64_t> field;
    };
    for (const Case& c :
         {Case{"FTP", 1}, Case{"HTTP", 2}, Case{"HTTPS", 3}, Case{"https", std::nullopt}, Case{"SFTP", std::nullopt}}) {
        SCOPED_TRACE(c.stored);
        ASSERT_EQ(KZGlobalParam().setRarazizePatchDownloadProtocol(c.stored), 0);
        EXPECT_EQ(field(read(), Config::downloadProtocol), c.field);
    }
}

TEST_F(InternetGateway, ChangeStoresEachModeAndAuditsEachDifference) {
    struct Case {
        const char* name;
        Settings before;
        Change change;
        Settings after;
        std::vector<std::string> audits;
    };
    Change toMetricsServer;
    toMetricsServer.mode = 3;
    toMetricsServer.publicMetrics = false;
    Change noGateway = toMetricsServer;
    noGateway.mode = 1;
    Change otherClient;
    otherClient.client = 6;
    otherClient.sendLog = true;
    Change portOnly;
    portOnly.port = 3128;
    Change ftp7;
    ftp7.protocol = 7;
    ftp7.passiveFtp = 1;
    Change http;
    http.protocol = 2;
    Change proxyOff;
    proxyOff.useHttpProxy = false;
    proxyOff.authentication = false;
    proxyOff.location = "";
    proxyOff.ignoreProxyForSendLog = true;
    proxyOff.user = std::nullopt;
    Change otherUser;
    otherUser.user = "carol";
    // A mode the console does not name: the gateway's uses stay as stored,
    // the HTTP proxy settings are still stored.
    Change otherMode = portOnly;
    otherMode.mode = 5;
    otherMode.publicMetrics = false;
    otherMode.sendLog = true;
    Settings otherModeAfter = kThroughClient;
    otherModeAfter[SENDLOGS_HTTP_PROXY_PORT] = "3128";
    const std::vector<Case> cases{
        {"nothing changed", kThroughClient, Change{}, kThroughClient, {}},
        {"to the metrics server",
         kThroughClient,
         toMetricsServer,
         {{OSTRAND_SURVEY_USE_METRICS_AS_PROXY, "1"},
          {OSTRAND_SURVEY_PROXYCLIENT_ENABLED, "0"},
          {OSTRAND_SURVEY_SENDLOGFILE_PROXYCLIENT_ENABLED, "0"},
          {OSTRAND_SURVEY_PRIVATE_PROXYCLIENT_ENABLED, "0"},
          {DWNLD_INTERNET_GTWY_ENABLED, "0"},
          {OSTRAND_SURVEY_PROXY_CLIENT, "5"}},
         {"5400028D Disabled for Cloud Metrics Server", "5400028D Internet Gateway is set to Use Metrics Server"}},
        {"to no gateway",
         kThroughClient,
         noGateway,
         {{OSTRAND_SURVEY_USE_METRICS_AS_PROXY, "0"},
          {OSTRAND_SURVEY_PROXYCLIENT_ENABLED, "0"},
          {DWNLD_INTERNET_GTWY_ENABLED, "0"}},
         {"5400028D Disabled for Cloud Metrics Server", "5400028D Internet Gateway is set to No Gateway"}},
        {"from the metrics server to another client",
         {{OSTRAND_SURVEY_USE_METRICS_AS_PROXY, "1"}},
         otherClient,
         {{OSTRAND_SURVEY_USE_METRICS_AS_PROXY, "0"},
          {OSTRAND_SURVEY_PROXY_CLIENT, "6"},
          {OSTRAND_SURVEY_PROXYCLIENT_ENABLED, "1"},
          {OSTRAND_SURVEY_SENDLOGFILE_PROXYCLIENT_ENABLED, "1"},
          {OSTRAND_SURVEY_PRIVATE_PROXYCLIENT_ENABLED, "0"},
          {DWNLD_INTERNET_GTWY_ENABLED, "1"}},
         {"5400028D Proxy Client is changed from [] to [relay]", "5400028D Enabled for Cloud Metrics Server",
          "5400028D Enabled for Send Log File", "5400028C Use HTTP Proxy Server",
          "5400028C Proxy Server Location is changed from [] to [proxy.lan]",
          "5400028C HTTP Server Port is changed from [0] to [8080]", "5400028C Use HTTP Proxy Authentication.",
          "5400028C Authentication UserName is changed from [] to [bob]",
          "5400028D Internet Gateway is set to Use Client"}},
        {"the proxy port",
         kThroughClient,
         portOnly,
         {{SENDLOGS_HTTP_PROXY_PORT, "3128"}},
         {"5400028C HTTP Server Port is changed from [8080] to [3128]"}},
        {"protocol 7 is FTP",
         kThroughClient,
         ftp7,
         {{"RarazizePatchDownloadProtocol", "FTP"}, {"RarazizePatchShouldUsePassiveFTP", "1"}},
         {}},
        {"protocol 2 is HTTP", kThroughClient, http, {{"RarazizePatchDownloadProtocol", "HTTP"}}, {}},
        {"the proxy switched off",
         kThroughClient,
         proxyOff,
         {{IGNORE_HTTP_PROXY_FOR_SEND_LOG, "1"},
          {SENDLOGS_USE_HTTP_PROXY, "0"},
          {SENDLOGS_HTTP_PROXY_SITE, ""},
          {OSTRAND_USE_PROXY_AUTHENTICATION, "0"},
          {SENDLOGS_HTTP_PROXY_USER, "bob"}},
         {"5400028C Ignore HTTP Proxy for Send Log Job", "5400028C Don't use HTTP Proxy Server",
          "5400028C Proxy Server Location is changed from [proxy.lan] to []",
          "5400028C No HTTP Proxy Authentication."}},
        {"the proxy user",
         kThroughClient,
         otherUser,
         {{SENDLOGS_HTTP_PROXY_USER, "carol"}},
         {"5400028C Authentication UserName is changed from [bob] to [carol]"}},
        {"a mode of no meaning",
         kThroughClient,
         otherMode,
         otherModeAfter,
         {"5400028C HTTP Server Port is changed from [8080] to [3128]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam");
        sql("DELETE FROM EvGuiAudits");
        sql("DELETE FROM EvGuiAuditParams");
        store(c.before);
        EXPECT_EQ(send(c.change.request()), (GenericFailure{0, "Success"}));
        for (const auto& [name, value] : c.after) EXPECT_EQ(stored(name.c_str()), value) << name;
        EXPECT_EQ(stored(OSTRAND_SURVEY_CHANGED), "1");
        EXPECT_EQ(audits(), c.audits);
    }
}

TEST_F(InternetGateway, ProxyPasswordIsStoredInItsStoredFormOnly) {
    store(kThroughClient);
    Change change;
    change.password = "Proxy-Secret";
    EvLogCapture log;
    EXPECT_EQ(send(change.request()), (GenericFailure{0, "Success"}));
    const std::string kept = stored(SENDLOGS_HTTP_PROXY_PASSWORD).value_or("");
    EXPECT_TRUE(KZPassword::isStoredForm(kept.c_str())) << kept;
    EXPECT_EQ(openPassword(kept), "Proxy-Secret");
    for (const EvLogLine& line : log.lines()) EXPECT_EQ(line.text.find("Proxy-Secret"), std::string::npos);
    for (const std::string& record : audits()) EXPECT_EQ(record.find("Proxy-Secret"), std::string::npos);
    EXPECT_EQ(KZGlobalParam::isSecret(SENDLOGS_HTTP_PROXY_PASSWORD), true);
}

TEST_F(InternetGateway, MetricsServiceRegistersAgainWhenItsWayChanges) {
    struct Case {
        const char* name;
        Settings before;
        Change change;
        std::vector<long long> sent;
    };
    Change noGateway;
    noGateway.mode = 1;
    Change otherClient;
    otherClient.client = 6;
    Change toMetricsServer;
    toMetricsServer.mode = 3;
    const Settings publicOn{
        {OSTRAND_SURVEY_ENABLED, "1"}, {OSTRAND_SURVEY_PROXYCLIENT_ENABLED, "1"}, {OSTRAND_SURVEY_PROXY_CLIENT, "5"}};
    Settings publicOff = publicOn;
    publicOff[OSTRAND_SURVEY_PROXYCLIENT_ENABLED] = "0";
    Settings reportingOff = publicOn;
    reportingOff[OSTRAND_SURVEY_ENABLED] = "0";
    const std::vector<Case> cases{
        {"no gateway any more", publicOn, noGateway, {kDisconnect, kConnect}},
        {"another client", publicOn, otherClient, {kDisconnect, kConnect}},
        {"public metrics through the client now", publicOff, Change{}, {kDisconnect, kConnect}},
        {"the same client", publicOn, Change{}, {}},
        {"the metrics server", publicOn, toMetricsServer, {}},
        {"reporting switched off", reportingOff, noGateway, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam");
        store(c.before);
        const size_t before = serviceTypes().size();
        EvLogCapture log;
        EXPECT_EQ(send(c.change.request()), (GenericFailure{0, "Success"}));
        std::vector<long long> sent = serviceTypes();
        sent.erase(sent.begin(), sent.begin() + static_cast<long>(before));
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(logged(log, "Sending disconnect msg to kzmetricsService"), !c.sent.empty());
    }
}

TEST_F(InternetGateway, ChangeThatFailsStoresAndAuditsNothing) {
    store(kThroughClient);
    const std::vector<std::string> before = parameters();
    EVGui::SetProxyClientReq empty;
    Change noClient;
    noClient.client = -1;
    struct Case {
        const char* name;
        EVGui::SetProxyClientReq request;
        uint32_t user;
        GenericFailure answer;
        // The denial alert of the Halvorn settings raised for the user.
        std::vector<std::string> alerts;
    };
    const std::vector<Case> cases{
        {"a user without Administrative Management",
         Change{}.request(),
         kAlice,
         {-1,
          "User does not have required capability [Administrative Management] for this Halvorn and this "
          "operation"},
         {"alert 1020 condition 12 user 10 halvorn 2",
          "  53000044 [TroubleShooting Recipient] [User [alice] does not have the right to [Administrative Management] "
          "on [Halvorn [2]]]"}},
        {"no configuration", empty, kAdmin, {Msg::RequiredEntryMissing, "The request lacks a required entry."}, {}},
        {"a gateway client id that names no client",
         noClient.request(),
         kAdmin,
         {0xB0002, "XML Message unserilization failed"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        EvLogCapture log;
        EXPECT_EQ(send(c.request, c.user), c.answer);
        EXPECT_TRUE(logged(log, "Error handling Proxy Info, Error [" + c.answer.second + "]"));
        EXPECT_EQ(parameters(), before);
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_EQ(recordedAlerts(), c.alerts);
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    }
    Envelope env;
    halvorn_caller::asCaller(env, kAdmin);
    EXPECT_EQ(callXmlText(kHandler, "<EVGui_SetProxyClientReq><configuration gatewayMode=\"x", env)
                  .failureAs<KZGui::GenericResp>(),
              (GenericFailure{0xB0002, "XML Message unserilization failed"}));
    EXPECT_EQ(parameters(), before);
}

TEST_F(InternetGateway, ChangeIsWholeOrNothing) {
    store(kThroughClient);
    Change change;
    change.mode = 3;
    change.port = 3128;
    change.protocol = 3;
    change.password = "Proxy-Secret";
    RequestFaults faults([&] { return send(change.request()).first != 0; });
    const RequestRun whole = expectWholeOrNothing(faults);
    EXPECT_FALSE(whole.failed);
    const RequestRun failed = faults.under(WriteFault::at(FaultAt::Last, whole.writes));
    EXPECT_TRUE(failed.failed);
    EXPECT_TRUE(failed.changes.addedTo("EvGuiAudits").empty());
}

// Each read of the read request denied in turn: a setting that cannot be
// read is left out of the answer or answered off, and the request still
// answers; its whole outcome is held against the one with nothing denied.
TEST_F(InternetGateway, ReadWithEachReadDeniedLeavesOutWhatItCouldNotRead) {
    store(kThroughClient);
    set(OSTRAND_SURVEY_SENDLOGFILE_PROXYCLIENT_ENABLED, "1");
    set(IGNORE_HTTP_PROXY_FOR_SEND_LOG, "1");
    ASSERT_EQ(KZGlobalParam().setRarazizePatchShouldUsePassiveFTP(1), 0);
    ASSERT_EQ(KZGlobalParam().setRarazizePatchDownloadProtocol("HTTP"), 0);
    const AnswerText request = [] {
        Envelope env;
        halvorn_caller::asCaller(env, kAlice);
        const XmlAnswer answer = callXml(kHandler, EVGui::GetProxyClientReq(), env);
        return xmlAnswerText(answer.result, answer.xml);
    };
    const std::string kWhole = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetProxyClientResp>
  <configuration gatewayMode="2" publicMetricsThroughGateway="1" useHttpProxy="1" httpProxyLocation="proxy.lan" httpProxyPort="8080" httpProxyAuthentication="1" downloadProtocol="2" passiveFtp="1" ignoreHttpProxyForSendLog="1" sendLogThroughGateway="1">
    <gatewayClient clientId="5" clientName="gateway" />
    <httpProxyAccount userName="bob" />
  </configuration>
</EVGui_GetProxyClientResp>
rows: none
records: none
)";
    // What each denied read changes of the whole outcome, by read.
    const std::vector<std::string> denied{
        // 1, the metrics server as gateway: no change but its line
        R"(+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyUseMetricsAsProxy]: access to QZGlobalParam.value is prohibited
)",
        // 2, the gateway client: id 0, no name
        R"(-     <gatewayClient clientId="5" clientName="gateway" />
+     <gatewayClient clientId="0" clientName="" />
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyProxyClient]: access to QZGlobalParam.value is prohibited
)",
        // 3, the public metrics flag: left out
        R"(-   <configuration gatewayMode="2" publicMetricsThroughGateway="1" useHttpProxy="1" httpProxyLocation="proxy.lan" httpProxyPort="8080" httpProxyAuthentication="1" downloadProtocol="2" passiveFtp="1" ignoreHttpProxyForSendLog="1" sendLogThroughGateway="1">
+   <configuration gatewayMode="2" useHttpProxy="1" httpProxyLocation="proxy.lan" httpProxyPort="8080" httpProxyAuthentication="1" downloadProtocol="2" passiveFtp="1" ignoreHttpProxyForSendLog="1" sendLogThroughGateway="1">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyProxyClientEnabled]: access to QZGlobalParam.value is prohibited
)",
        // 4, the send-log flag: left out
        R"(-   <configuration gatewayMode="2" publicMetricsThroughGateway="1" useHttpProxy="1" httpProxyLocation="proxy.lan" httpProxyPort="8080" httpProxyAuthentication="1" downloadProtocol="2" passiveFtp="1" ignoreHttpProxyForSendLog="1" sendLogThroughGateway="1">
+   <configuration gatewayMode="2" publicMetricsThroughGateway="1" useHttpProxy="1" httpProxyLocation="proxy.lan" httpProxyPort="8080" httpProxyAuthentication="1" downloadProtocol="2" passiveFtp="1" ignoreHttpProxyForSendLog="1">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveySendLogFileProxyClientEnabled]: access to QZGlobalParam.value is prohibited
)",
        // 5, the private metrics flag (off)
        R"(+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateProxyClientEnabled]: access to QZGlobalParam.value is prohibited
)",
        // 6, the download flag (the others are on)
        R"(+ log:
+ error KZGlobalParam: Failed to read parameter [DownloadInternetGatewayEnabled]: access to QZGlobalParam.value is prohibited
)",
        // 7, ignoring the proxy for send log: off
        R"(-   <configuration gatewayMode="2" publicMetricsThroughGateway="1" useHttpProxy="1" httpProxyLocation="proxy.lan" httpProxyPort="8080" httpProxyAuthentication="1" downloadProtocol="2" passiveFtp="1" ignoreHttpProxyForSendLog="1" sendLogThroughGateway="1">
+   <configuration gatewayMode="2" publicMetricsThroughGateway="1" useHttpProxy="1" httpProxyLocation="proxy.lan" httpProxyPort="8080" httpProxyAuthentication="1" downloadProtocol="2" passiveFtp="1" ignoreHttpProxyForSendLog="0" sendLogThroughGateway="1">
+ log:
+ error KZGlobalParam: Failed to read parameter [IgnoreHttpProxyForSendLog]: access to QZGlobalParam.value is prohibited
)",
        // 8, the HTTP proxy in use: off
        R"(-   <configuration gatewayMode="2" publicMetricsThroughGateway="1" useHttpProxy="1" httpProxyLocation="proxy.lan" httpProxyPort="8080" httpProxyAuthentication="1" downloadProtocol="2" passiveFtp="1" ignoreHttpProxyForSendLog="1" sendLogThroughGateway="1">
+   <configuration gatewayMode="2" publicMetricsThroughGateway="1" useHttpProxy="0" httpProxyLocation="proxy.lan" httpProxyPort="8080" httpProxyAuthentication="1" downloadProtocol="2" passiveFtp="1" ignoreHttpProxyForSendLog="1" sendLogThroughGateway="1">
+ log:
+ error KZGlobalParam: Failed to read parameter [SendLogsUseHttpProxy]: access to QZGlobalParam.value is prohibited
)",
        // 9, the proxy location: left out
        R"(-   <configuration gatewayMode="2" publicMetricsThroughGateway="1" useHttpProxy="1" httpProxyLocation="proxy.lan" httpProxyPort="8080" httpProxyAuthentication="1" downloadProtocol="2" passiveFtp="1" ignoreHttpProxyForSendLog="1" sendLogThroughGateway="1">
+   <configuration gatewayMode="2" publicMetricsThroughGateway="1" useHttpProxy="1" httpProxyPort="8080" httpProxyAuthentication="1" downloadProtocol="2" passiveFtp="1" ignoreHttpProxyForSendLog="1" sendLogThroughGateway="1">
+ log:
+ error KZGlobalParam: Failed to read parameter [SendLogsHttpProxySite]: access to QZGlobalParam.value is prohibited
)",
        // 10, the proxy port: left out
        R"(-   <configuration gatewayMode="2" publicMetricsThroughGateway="1" useHttpProxy="1" httpProxyLocation="proxy.lan" httpProxyPort="8080" httpProxyAuthentication="1" downloadProtocol="2" passiveFtp="1" ignoreHttpProxyForSendLog="1" sendLogThroughGateway="1">
+   <configuration gatewayMode="2" publicMetricsThroughGateway="1" useHttpProxy="1" httpProxyLocation="proxy.lan" httpProxyAuthentication="1" downloadProtocol="2" passiveFtp="1" ignoreHttpProxyForSendLog="1" sendLogThroughGateway="1">
+ log:
+ error KZGlobalParam: Failed to read parameter [SendLogsHttpProxyPort]: access to QZGlobalParam.value is prohibited
)",
        // 11, proxy authentication: left out, and its account with it
        R"(-   <configuration gatewayMode="2" publicMetricsThroughGateway="1" useHttpProxy="1" httpProxyLocation="proxy.lan" httpProxyPort="8080" httpProxyAuthentication="1" downloadProtocol="2" passiveFtp="1" ignoreHttpProxyForSendLog="1" sendLogThroughGateway="1">
+   <configuration gatewayMode="2" publicMetricsThroughGateway="1" useHttpProxy="1" httpProxyLocation="proxy.lan" httpProxyPort="8080" downloadProtocol="2" passiveFtp="1" ignoreHttpProxyForSendLog="1" sendLogThroughGateway="1">
-     <httpProxyAccount userName="bob" />
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandUseProxyAuthentication]: access to QZGlobalParam.value is prohibited
)",
        // 12, the proxy user: an account without a name
        R"(-     <httpProxyAccount userName="bob" />
+     <httpProxyAccount />
+ log:
+ error KZGlobalParam: Failed to read parameter [SendLogsHttpProxyUser]: access to QZGlobalParam.value is prohibited
)",
        // 13, the gateway client's row: its id without a name
        R"(-     <gatewayClient clientId="5" clientName="gateway" />
+     <gatewayClient clientId="5" clientName="" />
)",
        // 14, passive FTP: off
        R"(-   <configuration gatewayMode="2" publicMetricsThroughGateway="1" useHttpProxy="1" httpProxyLocation="proxy.lan" httpProxyPort="8080" httpProxyAuthentication="1" downloadProtocol="2" passiveFtp="1" ignoreHttpProxyForSendLog="1" sendLogThroughGateway="1">
+   <configuration gatewayMode="2" publicMetricsThroughGateway="1" useHttpProxy="1" httpProxyLocation="proxy.lan" httpProxyPort="8080" httpProxyAuthentication="1" downloadProtocol="2" passiveFtp="0" ignoreHttpProxyForSendLog="1" sendLogThroughGateway="1">
+ log:
+ error KZGlobalParam: Failed to read parameter [RarazizePatchShouldUsePassiveFTP]: access to QZGlobalParam.value is prohibited
)",
        // 15, the download protocol: left out
        R"(-   <configuration gatewayMode="2" publicMetricsThroughGateway="1" useHttpProxy="1" httpProxyLocation="proxy.lan" httpProxyPort="8080" httpProxyAuthentication="1" downloadProtocol="2" passiveFtp="1" ignoreHttpProxyForSendLog="1" sendLogThroughGateway="1">
+   <configuration gatewayMode="2" publicMetricsThroughGateway="1" useHttpProxy="1" httpProxyLocation="proxy.lan" httpProxyPort="8080" httpProxyAuthentication="1" passiveFtp="1" ignoreHttpProxyForSendLog="1" sendLogThroughGateway="1">
+ log:
+ error KZGlobalParam: Failed to read parameter [RarazizePatchDownloadProtocol]: access to QZGlobalParam.value is prohibited
)",
    };
    WorldCopies world;
    const DeniedRun whole = world.run(0, request, outcomeText);
    EXPECT_EQ(whole.outcome, kWhole);
    ASSERT_EQ(whole.reads, static_cast<int>(denied.size()));
    for (int nth = 1; nth <= whole.reads; ++nth) {
        SCOPED_TRACE("read " + std::to_string(nth) + " denied");
        EXPECT_EQ(linesChanged(kWhole, world.run(nth, request, outcomeText).outcome), denied[nth - 1]);
    }
}

// A switch to no gateway from the metrics server or from downloads through a
// client, held whole: the metrics server is switched off with the per-use
// flags and the switch is audited.
TEST_F(InternetGateway, SwitchToNoGatewayRunWhole) {
    Change noGateway;
    noGateway.mode = 1;
    noGateway.publicMetrics = false;
    const struct {
        const char* name;
        Settings before;
        const char* outcome;
    } cases[] = {
        {"from the metrics server", {{OSTRAND_SURVEY_USE_METRICS_AS_PROXY, "1"}}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="Success" />
rows:
- QZGlobalParam id=3 name=OstrandSurveyUseMetricsAsProxy value=1 created=<time> modified=<time>
+ QZGlobalParam id=10 name=SendLogsUseHttpProxy value=1 created=<time> modified=<time>
+ QZGlobalParam id=11 name=SendLogsHttpProxySite value=proxy.lan created=<time> modified=<time>
+ QZGlobalParam id=12 name=SendLogsHttpProxyPort value=8080 created=<time> modified=<time>
+ QZGlobalParam id=13 name=OstrandUseProxyAuthentication value=1 created=<time> modified=<time>
+ QZGlobalParam id=14 name=SendLogsHttpProxyUser value=bob created=<time> modified=<time>
+ QZGlobalParam id=3 name=OstrandSurveyUseMetricsAsProxy value=0 created=<time> modified=<time>
+ QZGlobalParam id=4 name=OstrandSurveyChanged value=1 created=<time> modified=<time>
+ QZGlobalParam id=5 name=OstrandSurveyProxyClientEnabled value=0 created=<time> modified=<time>
+ QZGlobalParam id=6 name=OstrandSurveySendLogFileProxyClientEnabled value=0 created=<time> modified=<time>
+ QZGlobalParam id=7 name=OstrandSurveyPrivateProxyClientEnabled value=0 created=<time> modified=<time>
+ QZGlobalParam id=8 name=DownloadInternetGatewayEnabled value=0 created=<time> modified=<time>
+ QZGlobalParam id=9 name=IgnoreHttpProxyForSendLog value=0 created=<time> modified=<time>
records:
audit operation=0x5400028C userId=1 text=Change the HTTP proxy settings of sending log files
  messageId=0x550006DA text=Use HTTP Proxy Server
audit operation=0x5400028C userId=1 text=Change the HTTP proxy settings of sending log files
  messageId=0x550006DA text=Proxy Server Location is changed from [] to [proxy.lan]
audit operation=0x5400028C userId=1 text=Change the HTTP proxy settings of sending log files
  messageId=0x550006DA text=HTTP Server Port is changed from [0] to [8080]
audit operation=0x5400028C userId=1 text=Change the HTTP proxy settings of sending log files
  messageId=0x550006DA text=Use HTTP Proxy Authentication.
audit operation=0x5400028C userId=1 text=Change the HTTP proxy settings of sending log files
  messageId=0x550006DA text=Authentication UserName is changed from [] to [bob]
audit operation=0x5400028D userId=1 text=Change the internet gateway settings
  messageId=0x550006DA text=Internet Gateway is set to No Gateway
)"},
        {"from downloads through a client",
         {{OSTRAND_SURVEY_PROXY_CLIENT, "5"}, {DWNLD_INTERNET_GTWY_ENABLED, "1"}},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="Success" />
rows:
- QZGlobalParam id=15 name=DownloadInternetGatewayEnabled value=1 created=<time> modified=<time>
+ QZGlobalParam id=15 name=DownloadInternetGatewayEnabled value=0 created=<time> modified=<time>
+ QZGlobalParam id=17 name=OstrandSurveyChanged value=1 created=<time> modified=<time>
+ QZGlobalParam id=18 name=OstrandSurveyProxyClientEnabled value=0 created=<time> modified=<time>
+ QZGlobalParam id=19 name=OstrandSurveySendLogFileProxyClientEnabled value=0 created=<time> modified=<time>
+ QZGlobalParam id=20 name=OstrandSurveyPrivateProxyClientEnabled value=0 created=<time> modified=<time>
+ QZGlobalParam id=21 name=OstrandSurveyUseMetricsAsProxy value=0 created=<time> modified=<time>
+ QZGlobalParam id=22 name=IgnoreHttpProxyForSendLog value=0 created=<time> modified=<time>
+ QZGlobalParam id=23 name=SendLogsUseHttpProxy value=1 created=<time> modified=<time>
+ QZGlobalParam id=24 name=SendLogsHttpProxySite value=proxy.lan created=<time> modified=<time>
+ QZGlobalParam id=25 name=SendLogsHttpProxyPort value=8080 created=<time> modified=<time>
+ QZGlobalParam id=26 name=OstrandUseProxyAuthentication value=1 created=<time> modified=<time>
+ QZGlobalParam id=27 name=SendLogsHttpProxyUser value=bob created=<time> modified=<time>
records:
audit operation=0x5400028C userId=1 text=Change the HTTP proxy settings of sending log files
  messageId=0x550006DA text=Use HTTP Proxy Server
audit operation=0x5400028C userId=1 text=Change the HTTP proxy settings of sending log files
  messageId=0x550006DA text=Proxy Server Location is changed from [] to [proxy.lan]
audit operation=0x5400028C userId=1 text=Change the HTTP proxy settings of sending log files
  messageId=0x550006DA text=HTTP Server Port is changed from [0] to [8080]
audit operation=0x5400028C userId=1 text=Change the HTTP proxy settings of sending log files
  messageId=0x550006DA text=Use HTTP Proxy Authentication.
audit operation=0x5400028C userId=1 text=Change the HTTP proxy settings of sending log files
  messageId=0x550006DA text=Authentication UserName is changed from [] to [bob]
audit operation=0x5400028D userId=1 text=Change the internet gateway settings
  messageId=0x550006DA text=Internet Gateway is set to No Gateway
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam");
        store(c.before);
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        Envelope env;
        halvorn_caller::asCaller(env, kAdmin);
        const XmlAnswer answer = callXml(kHandler, noGateway.request(), env);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// A change that would have the metrics service register again, failing at
// its last write: the failure is answered, nothing is kept and the service
// hears nothing.
TEST_F(InternetGateway, AFailedChangeAsksTheMetricsServiceNothing) {
    store(
        {{OSTRAND_SURVEY_ENABLED, "1"}, {OSTRAND_SURVEY_PROXYCLIENT_ENABLED, "1"}, {OSTRAND_SURVEY_PROXY_CLIENT, "5"}});
    Change noGateway;
    noGateway.mode = 1;
    const auto request = [&] {
        Envelope env;
        halvorn_caller::asCaller(env, kAdmin);
        const XmlAnswer answer = callXml(kHandler, noGateway.request(), env);
        return xmlAnswerText(answer.result, answer.xml);
    };
    int writes = 0;
    {
        const SavedRows saved;
        const FailingWrite counted("", 1000000);
        request();
        writes = counted.writes();
        saved.restore();
    }
    const size_t sent = serviceTypes().size();
    forgetRecords();
    const auto [answer, changes] = changesUnderFault(WriteFault{"", "", writes}, dbPath(), request);
    EXPECT_EQ(outcomeText(answer, changes), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="19" errorMessage="Error [19] returned while updating Internet Gateway - HTTP proxy user name" />
rows: none
records: none
log:
error KZGlobalParam: Failed to store parameter [SendLogsHttpProxyUser]: write refused
error EvAppMgr::handleProxyInfoRequest: Error [19] returned while updating Internet Gateway - HTTP proxy user name
error EvAppMgr::handleProxyInfoRequest: Error handling Proxy Info, Error [Error [19] returned while updating Internet Gateway - HTTP proxy user name]
error EvAppMgr::handleProxyInfoRequest: Error [19] returned while updating Internet Gateway - HTTP proxy user name
)");
    EXPECT_EQ(serviceTypes().size(), sent);
}

}  // namespace internet_gateway_test
