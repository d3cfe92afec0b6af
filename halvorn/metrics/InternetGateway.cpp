// How the Halvorn reaches the internet to report metrics, send log files and
// download software: directly, through a client of the Halvorn or through the
// metrics server, each use switched to the gateway apart; the HTTP proxy of
// sending log files and the download protocol beside it.
//
// The read never fails on a setting. The change stores everything in one
// transaction, audits each difference once that commits, and asks the
// metrics service to register again after the answer is built when its way
// to the internet changed.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/HalvornMetrics.h"
#include "framework/FrameTransaction.h"
#include "framework/RightsChecks.h"
#include "framework/StoredInput.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "halvorn/metrics/HalvornMetricsHandlers.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/services/KZMetricsService.h"
#include "platform/settings/KZGlobalParam.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::handleProxyInfoRequest";
constexpr unsigned long kReadKey = 0x0DA1F2DB, kChangeKey = 0x0D985AE7;
constexpr int kGatewayOperation = 0x5400028D, kHttpProxyOperation = 0x5400028C;
constexpr size_t kAuditTextSize = 512;
constexpr char kNoAdministration[] =
    "User does not have required capability [Administrative Management] for this Halvorn and this operation";

namespace Config = EVGui::ProxyClientConfigurationFields;
namespace Client = KzEntities::ClientEntityFields;
namespace Account = Common::UserPasswordFields;

enum GatewayMode { kNoGateway = 1, kThroughClient = 2, kThroughMetricsServer = 3 };

// The download protocols by their number in the configuration.
struct Protocol {
    int number;
    const char* text;
};
constexpr Protocol kProtocols[] = {{1, "FTP"}, {2, "HTTP"}, {3, "HTTPS"}};

// The read and the change share one descriptor: the frame decodes the read;
// the change decodes itself once its password is in stored form and owns its
// transaction, so that its audit records follow the commit.
constexpr auto kProxyInfo = XmlFrame::answeredBy(kTag, genericWithTextFailure)
                                .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem, Common::RegisterSubsystem,
                                      KzEntities::RegisterSubsystem);

// A stored flag or number that is on: a value not set (-1) is off.
bool isOn(int stored) { return stored > 0; }

std::string onOff(bool on) { return on ? "1" : "0"; }

// A text with values, cut to the size of an audit text.
template <class... Values>
std::string formatted(const char* format, Values... values) {
    char text[kAuditTextSize];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// The settings as stored, each read through `tran` (null: on its own). A
// setting that is not set keeps its default; a failed read is logged at
// level 3 and keeps it too.
class StoredSettings {
public:
    int metricsAsProxy = -1;
    int client = 0;
    int publicMetrics = -1;
    int sendLog = -1;
    int privateMetrics = -1;
    int download = -1;
    int ignoreProxyForSendLog = -1;
    int useHttpProxy = -1;
    std::string location;
    int port = 0;
    int authentication = -1;
    std::string user;
    // The reads that succeeded, for the read request's answer.
    bool locationRead = false, portRead = false, authenticationRead = false, userRead = false;

    explicit StoredSettings(DBtran* tran) : m_tran(tran) {}

    void readMetricsAsProxy() {
        read(OSTRAND_SURVEY_USE_METRICS_AS_PROXY, metricsAsProxy,
             "Failed to get Use metrics server as Proxy Configuration.");
    }
    // The gateway client and the uses switched to it.
    void readPerUse() {
        read(OSTRAND_SURVEY_PROXY_CLIENT, client, "Failed to get Proxy Client Configuration.");
        read(OSTRAND_SURVEY_PROXYCLIENT_ENABLED, publicMetrics,
             "Failed to get Diagnostics and Usage Use Internet Gateway Configuration.");
        read(OSTRAND_SURVEY_SENDLOGFILE_PROXYCLIENT_ENABLED, sendLog,
             "Failed to get Send Log File Proxy Enabled Configuration.");
        read(OSTRAND_SURVEY_PRIVATE_PROXYCLIENT_ENABLED, privateMetrics,
             "Failed to get Metrics Reporting Use Internet Gateway Configuration.");
        read(DWNLD_INTERNET_GTWY_ENABLED, download,
             "Failed to get Use Internet Gateway for Download Software Configuration.");
    }
    // The HTTP proxy of sending log files; its user always, or only when
    // authentication is on.
    void readHttpProxy(bool userAlways) {
        if (const int rc = m_params.get(IGNORE_HTTP_PROXY_FOR_SEND_LOG, ignoreProxyForSendLog, m_tran)) {
            EvDebug::DebugLvl(
                kTag, 3, "Error [%d] returned while retrieving Internet Gateway - IGNORE_HTTP_FOR_SEND_LOG_JOB", rc);
            ignoreProxyForSendLog = -1;
        } else {
            EvDebug::DebugLvl(kTag, 3, "IgnoreHttpProxyForSendLog = [%d]", ignoreProxyForSendLog);
        }
        if (read(SENDLOGS_USE_HTTP_PROXY, useHttpProxy,
                 "Error [%d] returned while retrieving Internet Gateway - Use Http Proxy Server"))
            EvDebug::DebugLvl(kTag, 8, "useHttpServer = [%d]", useHttpProxy);
        if ((locationRead = read(SENDLOGS_HTTP_PROXY_SITE, location,
                                 "Error [%d] returned while retrieving Internet Gateway - Http proxy location")))
            EvDebug::DebugLvl(kTag, 8, "httpServerLocation = [%s]", location.c_str());
        if ((portRead = read(SENDLOGS_HTTP_PROXY_PORT, port,
                             "Error [%d] returned while retrieving Internet Gateway - Http proxy port")))
            EvDebug::DebugLvl(kTag, 8, "httpServerPort = [%d]", port);
        if ((authenticationRead =
                 read(OSTRAND_USE_PROXY_AUTHENTICATION, authentication,
                      "Error [%d] returned while retrieving Internet Gateway - Use Http proxy authentication")))
            EvDebug::DebugLvl(kTag, 8, "useProxyAuthentication = [%d]", authentication);
        if (!userAlways && !isOn(authentication)) return;
        if ((userRead = read(SENDLOGS_HTTP_PROXY_USER, user,
                             "Error [%d] returned while retrieving Internet Gateway - Proxy User")))
            EvDebug::DebugLvl(kTag, 8, "proxyUser = [%s]", user.c_str());
    }

private:
    template <class T>
    bool read(const char* name, T& value, const char* failure) {
        const int rc = m_params.get(name, value, m_tran);
        if (rc == 0 || rc == KZGP_NOT_FOUND) return true;
        EvDebug::DebugLvl(kTag, 3, failure, rc);
        return false;
    }

    DBtran* m_tran;
    KZGlobalParam m_params;
};

// The name of a client; none for an id of 0 or less or a client not found.
std::string clientName(int id, DBtran* tran) {
    std::string name;
    if (id <= 0) return name;
    KZClient client(static_cast<unsigned long>(id));
    if (const int rc = client.lookup(tran)) {
        EvDebug::DebugLvl(kTag, 3, "Error [%d] returned from KZClient->lookup.", rc);
        return name;
    }
    if (const int rc = client.getName(name, tran)) {
        EvDebug::DebugLvl(kTag, 3, "Error [%d] returned from getName.", rc);
        name.clear();
    }
    return name;
}

long readSettings(XmlCall& call) {
    EVGui::ProxyClientConfiguration config;
    StoredSettings stored(nullptr);
    stored.readMetricsAsProxy();
    int mode = kNoGateway;
    if (stored.metricsAsProxy == 1) {
        mode = kThroughMetricsServer;
    } else {
        stored.readPerUse();
        if (stored.sendLog == 1 || stored.publicMetrics == 1 || stored.privateMetrics == 1 || stored.download == 1) {
            mode = kThroughClient;
            if (stored.sendLog == 1) config.setint64(Config::sendLogThroughGateway, 1);
            if (stored.publicMetrics == 1) config.setint64(Config::publicMetricsThroughGateway, 1);
            if (stored.privateMetrics == 1) config.setint64(Config::privateMetricsThroughGateway, 1);
        }
    }
    config.setint64(Config::gatewayMode, mode);
    stored.readHttpProxy(false);
    config.setint64(Config::ignoreHttpProxyForSendLog, stored.ignoreProxyForSendLog == 1);
    config.setint64(Config::useHttpProxy, isOn(stored.useHttpProxy));
    if (stored.locationRead) config.setstring(Config::httpProxyLocation, stored.location);
    if (stored.portRead) config.setint64(Config::httpProxyPort, stored.port);
    if (stored.authenticationRead) {
        config.setint64(Config::httpProxyAuthentication, isOn(stored.authentication));
        if (isOn(stored.authentication)) {
            Common::UserPassword account;
            if (stored.userRead) account.setstring(Account::userName, stored.user);
            config.setObjectAccessor(Config::httpProxyAccount, account);
        }
    }
    KzEntities::ClientEntity gatewayClient;
    gatewayClient.setint64(Client::clientId, stored.client);
    gatewayClient.setstring(Client::clientName, clientName(stored.client, nullptr));
    config.setObjectAccessor(Config::gatewayClient, gatewayClient);
    KZGlobalParam params;
    int passiveFtp = 0;
    if (const int rc = params.getRarazizePatchShouldUsePassiveFTP(passiveFtp); rc != 0 && rc != KZGP_NOT_FOUND)
        EvDebug::DebugLvl(kTag, 3, "%s", "Failed to get Use Passive FTP for Internet Gateway Configuration.");
    config.setint64(Config::passiveFtp, passiveFtp != 0);
    std::string protocol;
    if (const int rc = params.getRarazizePatchDownloadProtocol(protocol); rc != 0 && rc != KZGP_NOT_FOUND)
        EvDebug::DebugLvl(kTag, 3, "%s", "Failed to get Download protocol for Internet Gateway Configuration.");
    for (const Protocol& known : kProtocols)
        if (protocol == known.text) config.setint64(Config::downloadProtocol, known.number);
    EVGui::GetProxyClientResp response;
    response.setObjectAccessor(EVGui::GetProxyClientRespFields::configuration, config);
    return call.respond(response);
}

// A step's failure: the code the request fails with and its text.
struct Failure {
    long code;
    std::string text;
};
using Outcome = std::optional<Failure>;

// A store of the request's transaction; 0x80001 is no failure. `failure` is
// logged and answered, its %d the store's code.
Outcome checked(int rc, const char* failure) {
    if (rc == 0 || rc == KZGP_NOT_FOUND) return std::nullopt;
    const std::string text = formatted(failure, rc);
    EvDebug::Error(kTag, "%s", text.c_str());
    return Failure{rc, text};
}

// One global parameter the change stores, as text.
struct ParameterStore {
    const char* name;
    std::string value;
    const char* failure;
};

// What the uses of the gateway become.
struct PerUse {
    bool publicMetrics, sendLog, privateMetrics;
};

// An audit record written once the change commits.
struct AuditRecord {
    int operation;
    std::string text;
};

// A flag compared before and after, with the text of each new state.
struct FlagChange {
    bool before, after;
    int operation;
    const char* on;
    const char* off;
};

class SettingsChange {
public:
    SettingsChange(HalvornMetricsHandlers& manager, XmlCall& call)
        : m_manager(manager), m_call(call), m_tran(call.transaction()) {}

    // Answers the change: "Success" once stored and audited, else the first
    // failure with nothing stored.
    long run() {
        Outcome failure = refusal();
        if (!failure) failure = applyInTransaction();
        if (failure) {
            m_reRegister = false;
            EvDebug::Error(kTag, "Error handling Proxy Info, Error [%s]", failure->text.c_str());
            return m_call.answerFailure(failure->code, failure->text);
        }
        for (const AuditRecord& record : m_audits) write(record);
        return m_call.respondGeneric("Success");
    }

    // Whether the metrics service registers again, once the answer is built.
    bool reRegisters() const { return m_reRegister; }

private:
    Outcome refusal() {
        if (HalvornSettingsSecurityCheck(m_call.info, m_call.userId, kTag, "TroubleShooting Recipient"))
            return std::nullopt;
        return Failure{-1, kNoAdministration};
    }

    Outcome applyInTransaction() {
        if (m_tran.start() != 0) return Failure{-1, m_tran.errorText()};
        Outcome failure = apply();
        if (!failure && m_tran.commit() != 0) failure = Failure{-1, m_tran.errorText()};
        if (failure && m_tran.isStarted()) m_tran.rollback();
        return failure;
    }

    Outcome apply() {
        if (const int rc = m_params.set(OSTRAND_SURVEY_CHANGED, 1, m_tran); rc != 0 && rc != KZGP_NOT_FOUND) {
            EvDebug::Error(kTag, "Error [%d] returned while setting %s", rc, OSTRAND_SURVEY_CHANGED);
            return Failure{rc, "Error returned while setting survey changed flag"};
        }
        EVGui::SetProxyClientReq request;
        if (EVGui::SetProxyClientReq sealed;
            !EvExternal(0).preProcessXMLStringForPassword(m_call.info, sealed, m_call.xml)) {
            EvDebug::Error(kTag, "%s", "Unable to preprocess the xml for password for EvGui::SetProxyClientReq");
            return Failure{kXmlUnserializeFailed, kUnserializeFailedText};
        }
        if (request.unserialize(m_call.xml) != 0) {
            EvDebug::Error(kTag, "%s", "Error. Failed to unserialize SetProxyClientReq");
            return Failure{kXmlUnserializeFailed, kUnserializeFailedText};
        }
        auto* config = request.getObjectAccessor<EVGui::ProxyClientConfiguration>(
            false, EVGui::SetProxyClientReqFields::configuration);
        if (!config) {
            char text[kAuditTextSize] = {};
            m_call.event.evPrintf(Msg::RequiredEntryMissing, text, sizeof text);
            EvDebug::Error(kTag, "%s", "The request carries no internet gateway configuration.");
            return Failure{static_cast<long>(Msg::RequiredEntryMissing), text};
        }
        if (const auto* client = config->getObjectAccessor<KzEntities::ClientEntity>(false, Config::gatewayClient);
            client && !isEntityId(client->getint64(Client::clientId))) {
            EvDebug::Error(kTag, "Gateway client id [%lld] names no client",
                           static_cast<long long>(client->getint64(Client::clientId)));
            return Failure{kXmlUnserializeFailed, kUnserializeFailedText};
        }
        StoredSettings stored(m_tran);
        stored.readMetricsAsProxy();
        stored.readPerUse();
        stored.readHttpProxy(true);
        const int mode = static_cast<int>(config->getint64(Config::gatewayMode));
        auditDifferences(stored, *config, mode);
        if (Outcome failure = storeChoices(stored, *config, mode)) return failure;
        return storeHttpProxy(*config);
    }

    static int requestedClient(EVGui::ProxyClientConfiguration& config) {
        auto* client = config.getObjectAccessor<KzEntities::ClientEntity>(false, Config::gatewayClient);
        return client ? static_cast<int>(client->getint64(Client::clientId)) : 0;
    }
    static bool flag(const FkMessageBase& config, const FkField& field) { return config.getint64(field) != 0; }
    static Common::UserPassword* account(EVGui::ProxyClientConfiguration& config) {
        return config.getObjectAccessor<Common::UserPassword>(false, Config::httpProxyAccount);
    }

    // The uses a mode switches to the gateway; none for a mode that stores
    // nothing of them.
    static std::optional<PerUse> perUseOf(int mode, const EVGui::ProxyClientConfiguration& config) {
        if (mode == kNoGateway || mode == kThroughMetricsServer) return PerUse{false, false, false};
        if (mode != kThroughClient) return std::nullopt;
        return PerUse{flag(config, Config::publicMetricsThroughGateway), flag(config, Config::sendLogThroughGateway),
                      flag(config, Config::privateMetricsThroughGateway)};
    }

    void audit(int operation, std::string text) { m_audits.push_back({operation, std::move(text)}); }

    void auditFlag(const FlagChange& change) {
        if (change.before != change.after) audit(change.operation, change.after ? change.on : change.off);
    }

    // One record per setting the change stores with another value; a
    // setting that is not stored is not audited.
    void auditDifferences(const StoredSettings& stored, EVGui::ProxyClientConfiguration& config, int mode) {
        const int client = requestedClient(config);
        if (mode == kThroughClient && client != stored.client)
            audit(kGatewayOperation,
                  formatted("Proxy Client is changed from [%s] to [%s]", clientName(stored.client, m_tran).c_str(),
                            clientName(client, m_tran).c_str()));
        if (const std::optional<PerUse> uses = perUseOf(mode, config))
            for (const FlagChange& change :
                 {FlagChange{isOn(stored.publicMetrics), uses->publicMetrics, kGatewayOperation,
                             "Enabled for Cloud Metrics Server", "Disabled for Cloud Metrics Server"},
                  FlagChange{isOn(stored.sendLog), uses->sendLog, kGatewayOperation, "Enabled for Send Log File",
                             "Disabled for Send Log File"},
                  FlagChange{isOn(stored.privateMetrics), uses->privateMetrics, kGatewayOperation,
                             "Enabled for Private Metrics Server", "Disabled for Private Metrics Server"}})
                auditFlag(change);
        auditFlag({isOn(stored.ignoreProxyForSendLog), flag(config, Config::ignoreHttpProxyForSendLog),
                   kHttpProxyOperation, "Ignore HTTP Proxy for Send Log Job", "Allow HTTP Proxy for Send Log Job"});
        auditFlag({isOn(stored.useHttpProxy), flag(config, Config::useHttpProxy), kHttpProxyOperation,
                   "Use HTTP Proxy Server", "Don't use HTTP Proxy Server"});
        const std::string location = config.getstring(Config::httpProxyLocation);
        if (location != stored.location)
            audit(kHttpProxyOperation, formatted("Proxy Server Location is changed from [%s] to [%s]",
                                                 stored.location.c_str(), location.c_str()));
        const int port = static_cast<int>(config.getint64(Config::httpProxyPort));
        if (port != stored.port)
            audit(kHttpProxyOperation, formatted("HTTP Server Port is changed from [%d] to [%d]", stored.port, port));
        auditFlag({isOn(stored.authentication), flag(config, Config::httpProxyAuthentication), kHttpProxyOperation,
                   "Use HTTP Proxy Authentication.", "No HTTP Proxy Authentication."});
        if (Common::UserPassword* given = account(config); given && given->isSet(Account::userName)) {
            const std::string user = given->getstring(Account::userName);
            if (user != stored.user)
                audit(kHttpProxyOperation, formatted("Authentication UserName is changed from [%s] to [%s]",
                                                     stored.user.c_str(), user.c_str()));
        }
    }

    // The gateway choices of the mode, with the record of a switch into it;
    // whether the metrics service registers again is decided here, on the
    // settings as they were.
    Outcome storeChoices(const StoredSettings& stored, EVGui::ProxyClientConfiguration& config, int mode) {
        std::string publicText;
        if (const int rc = m_params.get(OSTRAND_SURVEY_PROXYCLIENT_ENABLED, publicText, m_tran);
            rc != 0 && rc != KZGP_NOT_FOUND)
            EvDebug::DebugLvl(
                kTag, 8, "Error [%d] returned while retrieving OSTRAND_SURVEY_PROXYCLIENT_ENABLED for survey.", rc);
        const std::optional<PerUse> uses = perUseOf(mode, config);
        if (!uses) return std::nullopt;
        const ParameterStore noMetricsServer{OSTRAND_SURVEY_USE_METRICS_AS_PROXY, "0",
                                             "Failed to update use metrics server as internet proxy."};
        std::vector<ParameterStore> stores;
        if (mode == kThroughClient) {
            const int client = requestedClient(config);
            if (stored.metricsAsProxy == 1 || !isOn(stored.download))
                audit(kGatewayOperation, "Internet Gateway is set to Use Client");
            m_reRegister = (publicText == "0" || client != stored.client) && m_manager.isSurveyEnabled();
            stores = {{OSTRAND_SURVEY_PROXY_CLIENT, std::to_string(client), "Failed to update Proxy Client Info."},
                      {OSTRAND_SURVEY_PROXYCLIENT_ENABLED, onOff(uses->publicMetrics),
                       "Error [%d] returned while updating Diagnostics and Usage Use Internet Gateway"},
                      {OSTRAND_SURVEY_SENDLOGFILE_PROXYCLIENT_ENABLED, onOff(uses->sendLog),
                       "Error [%d] returned while updating Send Log File Use Internet Gateway"},
                      {OSTRAND_SURVEY_PRIVATE_PROXYCLIENT_ENABLED, onOff(uses->privateMetrics),
                       "Error [%d] returned while updating Metrics Reporting Use Internet Gateway"},
                      {DWNLD_INTERNET_GTWY_ENABLED, "1",
                       "Error [%d] returned while updating Use Internet Gateway for Download Software"},
                      noMetricsServer};
        } else {
            stores = {{OSTRAND_SURVEY_PROXYCLIENT_ENABLED, "0",
                       "Failed to update Diagnostics and Usage Use Internet Gateway Configuration."},
                      {OSTRAND_SURVEY_SENDLOGFILE_PROXYCLIENT_ENABLED, "0",
                       "Failed to update Send Log File Proxy Enabled Configuration."},
                      {OSTRAND_SURVEY_PRIVATE_PROXYCLIENT_ENABLED, "0",
                       "Failed to update Metrics Reporting Use Internet Gateway Configuration."},
                      {DWNLD_INTERNET_GTWY_ENABLED, "0",
                       "Failed to update Internet Gateway for Download Software Configuration."}};
            if (mode == kNoGateway) {
                if (stored.metricsAsProxy == 1 || isOn(stored.download))
                    audit(kGatewayOperation, "Internet Gateway is set to No Gateway");
                m_reRegister = publicText == "1" && m_manager.isSurveyEnabled();
                stores.push_back(noMetricsServer);
            } else {
                if (stored.metricsAsProxy != 1)
                    audit(kGatewayOperation, "Internet Gateway is set to Use Metrics Server");
                stores.insert(stores.begin(), {OSTRAND_SURVEY_USE_METRICS_AS_PROXY, "1", noMetricsServer.failure});
            }
        }
        for (const ParameterStore& store : stores)
            if (Outcome failure = checked(m_params.set(store.name, store.value, m_tran), store.failure)) return failure;
        return std::nullopt;
    }

    // The HTTP proxy of sending log files and the download settings; the
    // password only in the stored form that the pre-processing gave it.
    Outcome storeHttpProxy(EVGui::ProxyClientConfiguration& config) {
        if (config.isSet(Config::downloadProtocol)) {
            const int number = static_cast<int>(config.getint64(Config::downloadProtocol));
            std::string protocol = kProtocols[0].text;
            for (const Protocol& known : kProtocols)
                if (known.number == number) protocol = known.text;
            if (Outcome failure =
                    checked(m_params.setRarazizePatchDownloadProtocol(protocol, m_tran),
                            "Error [%d] returned while updating Internet Gateway - Download Software Protocol"))
                return failure;
        }
        if (config.isSet(Config::passiveFtp))
            if (Outcome failure = checked(
                    m_params.setRarazizePatchShouldUsePassiveFTP(flag(config, Config::passiveFtp) ? 1 : 0, m_tran),
                    "Error [%d] returned while updating Internet Gateway - Use Passive FTP connection"))
                return failure;
        std::vector<ParameterStore> stores = {
            {IGNORE_HTTP_PROXY_FOR_SEND_LOG, onOff(flag(config, Config::ignoreHttpProxyForSendLog)),
             "Error [%d] returned while updating Internet Gateway - Ignore Http Proxy For Send Log"},
            {SENDLOGS_USE_HTTP_PROXY, onOff(flag(config, Config::useHttpProxy)),
             "Error [%d] returned while updating Internet Gateway - Use HTTP Proxy Server"},
            {SENDLOGS_HTTP_PROXY_SITE, config.getstring(Config::httpProxyLocation),
             "Error [%d] returned while updating Internet Gateway - HTTP Proxy Server"},
            {SENDLOGS_HTTP_PROXY_PORT, std::to_string(config.getint64(Config::httpProxyPort)),
             "Error [%d] returned while updating Internet Gateway - HTTP Proxy port"},
            {OSTRAND_USE_PROXY_AUTHENTICATION, onOff(flag(config, Config::httpProxyAuthentication)),
             "Error [%d] returned while updating Internet Gateway - Use HTTP proxy authentication"}};
        Common::UserPassword* given = account(config);
        if (given && given->isSet(Account::userName))
            stores.push_back({SENDLOGS_HTTP_PROXY_USER, given->getstring(Account::userName),
                              "Error [%d] returned while updating Internet Gateway - HTTP proxy user name"});
        for (const ParameterStore& store : stores)
            if (Outcome failure = checked(m_params.set(store.name, store.value, m_tran), store.failure)) return failure;
        if (!given || !given->isSet(Account::password)) return std::nullopt;
        return checked(
            m_params.setSendLogsHttpProxyPassword(given->getpstringobjectByRef(Account::password).value, m_tran),
            "Error [%d] returned while updating Internet Gateway - HTTP proxy password");
    }

    void write(const AuditRecord& record) const {
        EvGuiAudit writer(nullptr);
        writer.setGUIAuditOperation(record.operation, static_cast<int>(m_call.userId));
        EvMessageContainer parameter;
        parameter.SetMessageID(static_cast<int>(Msg::InternetGatewaySettingChanged), true);
        parameter << record.text.c_str();
        writer.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
        writer.guiAudit(0);
    }

    HalvornMetricsHandlers& m_manager;
    XmlCall& m_call;
    FrameTransaction& m_tran;
    KZGlobalParam m_params;
    std::vector<AuditRecord> m_audits;
    bool m_reRegister = false;
};

}  // namespace

void HalvornMetricsHandlers::handleProxyInfoRequest(MessageInfo* info, unsigned long messageType, std::string& xml) {
    if (messageType == kReadKey) {
        EVGui::GetProxyClientReq request;
        runXmlFrame(kProxyInfo, info, xml, &request, [](XmlCall& call) { return readSettings(call); });
        return;
    }
    if (messageType != kChangeKey) return;
    bool reRegister = false;
    const long result = runXmlFrame(kProxyInfo, info, xml, nullptr, [&](XmlCall& call) {
        SettingsChange change(*this, call);
        const long answered = change.run();
        reRegister = change.reRegisters();
        return answered;
    });
    if (result != 0 || !reRegister) return;
    EvDebug::DebugLvl(kTag, 4, "%s", "Sending disconnect msg to kzmetricsService");
    if (!sendMessageToKZD(KZGui::kMetricServiceDisconnect))
        EvDebug::DebugLvl(kTag, 3, "%s", "Error sending disconnect message to kzmetricsService");
    if (!isSurveyEnabled()) return;
    EvDebug::DebugLvl(kTag, 4, "%s", "Sending connect msg to kzmetricsService");
    if (!sendMessageToKZD(KZGui::kMetricServiceConnect))
        EvDebug::DebugLvl(kTag, -1, "%s", "Error connecting to kzmetricsService");
}
