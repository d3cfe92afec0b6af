// Print configuration of the web servers: the list with each one's status
// and credentials, and the set request, which runs the configuration utility
// on the web server's client and keeps the status, the credentials and a
// running flag in the client's properties. Every set request is audited and
// raises one major event.
//
// The password is kept and listed in its stored form: a text that does not
// open as one (a clear password, or one kept in clear before) is sealed.
//
// The utility takes the user name and the password on its command line,
// unquoted: a name or password that could split or add an argument (a
// blank, a quote, a backslash, a control character) is refused. The
// password never reaches a log line.

#include "Db/Cursor/AppGetWebServerList.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtable.h"
#include "platform/entity/ApplProperty.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/services/KzRemoteExecuteProcess.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/password/KZPassword.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZHalvornInfo.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kListTag = "EvAppMgr::onMsgGetPrintConfiguration";
constexpr const char* kSetTag = "EvAppMgr::onMsgSetPrintConfiguration";
constexpr const char* kRunTag = "EvAppMgr::remoteExecPrintConfiguration";
constexpr const char* kTool = "KzPrintConfigurationUtils.exe";
constexpr const char* kNotDecoded = "Error in unserializing input XML.";
constexpr const char* kStoreFailed = " Failed to insert user information for webserver";

constexpr const char* kUserNameProperty = "Web Server UserName";
constexpr const char* kPasswordProperty = "Web Server Password";
constexpr const char* kStatusProperty = "Print Configuration Status";
constexpr const char* kRunningProperty = "Print Configuration Running";

constexpr int kInstallPlatform = 4;
constexpr int kToolTimeoutSeconds = 600;
constexpr int kAuditOperation = 0x54000185, kAuditDone = 0x55000433, kAuditFailed = 0x55000434;
constexpr int64_t kConfigure = 0, kDeconfigure = 1, kReconfigure = 2;
constexpr int kStoredPasswordType = 5;

namespace Details = EVGui::WebServerDetailsFields;
namespace Server = KzEntities::WebServerEntityFields;
namespace Account = Common::UserPasswordFields;

// The result type of the utility to its message; any other type is unknown.
constexpr unsigned long kOutcomes[] = {
    Msg::GUIMSG_PRINT_ERR_PRINT_SUCCESS,
    Msg::GUIMSG_PRINT_ERR_INVALID_ARGUMENTS,
    Msg::GUIMSG_PRINT_ERR_FAILED_TO_GET_INSTANCE_NAME,
    Msg::GUIMSG_PRINT_ERR_INSTANCE_NAME_FILE_NOT_EXIST,
    Msg::GUIMSG_PRINT_ERR_FAILED_TO_INITIALIZE_LOGGER,
    Msg::GUIMSG_PRINT_ERR_IIS_NOT_INSTALL,
    Msg::GUIMSG_PRINT_ERR_FAILED_TO_READ_PORT_REGISTRY,
    Msg::GUIMSG_PRINT_ERR_FAILED_TO_READ_HOME_PATH_REGISTRY,
    Msg::GUIMSG_PRINT_ERR_FAILED_TO_READ_IIS_REGISTRY,
    Msg::GUIMSG_PRINT_ERR_INVALID_PATH,
    Msg::GUIMSG_PRINT_ERR_USER_NOT_ADMINISTRATOR,
    Msg::GUIMSG_PRINT_ERR_USER_NOT_LOGGED_IN_ONCE,
    Msg::GUIMSG_PRINT_ERR_NO_DEFAULT_PRINTER,
    Msg::GUIMSG_PRINT_ERR_APPPOOL_ALREADY_EXIST,
    Msg::GUIMSG_PRINT_ERR_APPLICATION_ALREADY_EXIST,
    Msg::GUIMSG_PRINT_ERR_SERVICE_CHECK_FAILED,
    Msg::GUIMSG_PRINT_ERR_FAILED_TO_RESET_IIS,
    Msg::GUIMSG_PRINT_ERR_EMPTY_REGISTRY_ENTRY,
    Msg::GUIMSG_PRINT_ERR_FAILED_TO_GET_HOST_NAME,
    Msg::GUIMSG_PRINT_ERR_NO_HOST_NAME,
    Msg::GUIMSG_PRINT_ERR_PHYSICAL_PATH_NOT_EXIST,
    Msg::GUIMSG_PRINT_ERR_FILE_NOT_EXIST,
    Msg::GUIMSG_PRINT_ERR_FAILED_TO_MODIFY_FILE,
    Msg::GUIMSG_PRINT_ERR_USERNAME_PASSWORD_INVALID,
    Msg::GUIMSG_PRINT_ERR_FAILED_TO_READ_REGISTRY,
    Msg::GUIMSG_PRINT_ERR_WEB_SERVER_NOT_INSTALLED,
    Msg::GUIMSG_PRINT_ERR_DECONFIGURATION_FAILED,
    Msg::GUIMSG_PRINT_ERR_RECONFIGURATION_FAILED,
    Msg::GUIMSG_PRINT_ERR_APPLICATION_NOT_EXISTS,
    Msg::GUIMSG_PRINT_ERR_NOOPERATION_SPECIFIED,
    Msg::GUIMSG_PRINT_ERR_APPPOOL_NOT_EXISTS,
    Msg::GUIMSG_PRINT_ERR_FAILED_TO_LOAD_USER_PROFILE,
    Msg::GUIMSG_PRINT_ERR_FAILED_TO_UNLOAD_USER_PROFILE,
    Msg::GUIMSG_PRINT_ERR_OMBREL_PATH_NOT_MENTIONED,
    Msg::GUIMSG_PRINT_ERR_FAILED_TO_LOAD_FILE,
    Msg::GUIMSG_PRINT_ERR_OPERATION_NOT_SUPPORTED,
    Msg::GUIMSG_PRINT_ERR_NO_CLIENT_NAME,
    Msg::GUIMSG_PRINT_ERR_FAILED_TO_GET_CLIENT_NAME,
    Msg::GUIMSG_PRINT_ERR_USER_AUTHORIZATION_ERROR,
};

// The list answers its failures in its own response. Both requests are
// decoded once the caller's rights were checked.
constexpr auto kGetPrintConfiguration =
    XmlFrame::ownCode(
        kListTag,
        encodeErrorInfoAnswer<EVGui::GetPrintConfigurationResp, EVGui::GetPrintConfigurationRespFields::error>)
        .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem, Common::RegisterSubsystem)
        .decodesOnCall()
        .lines(kDefaultLines.withDecode("Unserialize Failed.Input XML[%s]"))
        .onDecodeFailure({1, kNotDecoded});
// The set request's text may hold the password: only its size is logged.
constexpr auto kSetPrintConfiguration =
    XmlFrame::ownResponse(kSetTag, encodeEVGuiFailureAnswer)
        .lines(kDefaultLines.withDecode("Unserialize Failed.Input XML of [%zu] bytes")
                   .withEncode("EVGui::GenericResp::serialize() failed."))
        .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem, Common::RegisterSubsystem,
              App::RegisterSubsystem)
        .decodesOnCall()
        .onDecodeFailure({1, kNotDecoded});

// The caller may manage the Halvorn's reports; else false, logged, with the
// security manager's text.
bool mayManageReports(XmlCall& call, const char* tag, std::string& text) {
    if (call.security.canManageRarazize(call.userId, static_cast<long>(KZHalvornInfo::kLocalHalvornId)) == 1)
        return true;
    text = call.security.getResponseString();
    EvDebug::Error(tag, "UserId [%lu] do not have rights to manage reports: Error [%s]", call.userId, text.c_str());
    return false;
}

// A text the utility's command line can take as one argument.
bool isOneArgument(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7F || c == '"' || c == '\'' || c == '\\';
    });
}

// `text` with every occurrence of `secret` masked, as given and as an XML
// text carries it ('&', '<' and '>' escaped; the credentials the utility
// takes hold no quote or control character).
std::string masked(std::string text, const std::string& secret) {
    if (secret.empty()) return text;
    std::string escaped;
    for (char c : secret) escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    const std::string* const forms[] = {&escaped, &secret};
    for (const std::string* form : forms)
        for (size_t at = text.find(*form); at != std::string::npos; at = text.find(*form, at + 4))
            text.replace(at, form->size(), "****");
    std::fill(escaped.begin(), escaped.end(), '\0');
    return text;
}

// The web server and the credentials a set request names.
struct PrintTarget {
    int clientId = 0;
    std::string clientName, userName, password;
    ~PrintTarget() { std::fill(password.begin(), password.end(), '\0'); }
};

PrintTarget targetOf(EVGui::SetPrintConfigurationReq& request) {
    PrintTarget target;
    auto* details =
        request.getObjectAccessor<EVGui::WebServerDetails>(false, EVGui::SetPrintConfigurationReqFields::webServer);
    if (!details) return target;
    if (auto* server = details->getObjectAccessor<KzEntities::WebServerEntity>(false, Details::webServer)) {
        target.clientId = static_cast<int>(server->getint64(Server::clientId));
        // The entity carries the client's name in its field 1.
        target.clientName = server->getstring(Server::hostName);
    }
    if (auto* account = details->getObjectAccessor<Common::UserPassword>(false, Details::credentials)) {
        target.userName = account->getstring(Account::userName);
        target.password = account->getpstringobjectByRef(Account::password).value;
    }
    return target;
}

const char* operationName(int64_t operation) {
    switch (operation) {
    case kConfigure: return "configure";
    case kDeconfigure: return "de-configure";
    case kReconfigure: return "re-configure";
    default: return "";
    }
}

// What the status property becomes, and whether the credentials are stored,
// after the run.
struct Outcome {
    const char* status;
    bool keepsCredentials;
};

Outcome outcomeOf(bool succeeded, unsigned long exitCode, int64_t operation) {
    if (succeeded && (operation == kConfigure || operation == kReconfigure)) return {"1", true};
    if (!succeeded && operation == kDeconfigure) return {"1", false};
    if (!succeeded && exitCode != 0 && operation == kReconfigure) return {"1", false};
    return {"0", true};
}

// The stored form of a password: one that opens is kept as it is, any other
// text is sealed; empty for the empty password or when it cannot be sealed.
std::string storedPasswordOf(const std::string& password) {
    std::string plain;
    const bool stored = openPassword(password, plain);
    OPENSSL_cleanse(plain.data(), plain.size());
    return stored ? password : sealPassword(password);
}

// `steps(tran)` in a transaction of the request's, committed when they
// return 0 and rolled back otherwise: their status, or that of a start or a
// commit that failed, with its text in `error`.
template <class Steps>
int inOneTransaction(FrameTransaction& tran, std::string& error, Steps&& steps) {
    if (long rc = tran.startOwned(&error, kSetTag)) return static_cast<int>(rc);
    if (int rc = steps(static_cast<DBtran*>(tran))) {
        tran.rollback();
        return rc;
    }
    return static_cast<int>(tran.commitOwned(&error, kSetTag));
}

// The running flag set, unless a set request already holds it: false when it
// was held or could not be set (`held` tells which). Committed at once, so
// that a second request finds it while the utility runs.
bool claimRunningFlag(FrameTransaction& transaction, ClientProperties& properties, bool& held) {
    std::string error;
    held = false;
    const int rc = inOneTransaction(transaction, error, [&](DBtran* tran) -> int {
        ApplProperty running(kRunningProperty, 1, "", 0);
        // Read afresh inside the transaction, so that two requests cannot both pass.
        if (int rc = properties.initProperties(tran)) return rc;
        if (properties.getProperty(running, tran) == 0) {
            const int flag = std::atoi(running.getStringValue().c_str());
            EvDebug::DebugLvl(kSetTag, 7, "isPrintConfigurationRunning [%d]", flag);
            if (flag == 1) return held = true, 1;
        }
        PropertiesList list;
        list.add(ApplProperty(kRunningProperty, 1, "1", 0));
        return properties.setProperties(list, tran);
    });
    return rc == 0;
}

}  // namespace

int HalvornHandlers::onMsgGetPrintConfiguration(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kListTag, 10, "Input request XML:[%s].", xml.c_str());
    EVGui::GetPrintConfigurationReq request;
    runXmlFrame(kGetPrintConfiguration, info, xml, &request, [&](XmlCall& call) -> long {
        std::string text;
        if (!mayManageReports(call, kListTag, text)) return call.answerFailure(1, text);
        if (long failed = call.decode()) return call.answerFailure(failed, call.text);
        AppGetWebServerList list(nullptr);
        list.setValues();
        std::vector<EVGui::WebServerDetails> servers;
        int rows = 0, status = 0;
        while ((status = getNextRow(&list, &rows, -1, 0)) == 0) {
            const AppGetWebServerList_t& row = *list.getDataPtr();
            // The web-server entity carries the client's name in its field 1
            // and its host name in its field 5.
            KzEntities::WebServerEntity server;
            server.setint64(Server::clientId, row.id);
            server.setstring(Server::hostName, row.name);
            server.setstring(Server::mangledHostName, row.hostName);
            Common::UserPassword account;
            account.setstring(Account::userName, row.userName);
            account.setpstringobject(Account::password,
                                     FkProtectedText{storedPasswordOf(row.password), kStoredPasswordType});
            EVGui::WebServerDetails details;
            details.setObjectAccessor(Details::webServer, server);
            details.setObjectAccessor(Details::credentials, account);
            details.setint64(Details::printConfigured, row.printConfigStatus != 0 ? 1 : 0);
            servers.push_back(details);
        }
        EVGui::GetPrintConfigurationResp response;
        namespace R = EVGui::GetPrintConfigurationRespFields;
        if (!servers.empty()) response.setlistobject(R::webServers, servers);
        if (status != 100) {
            EvDebug::Error(kListTag, "Failed to get Web Servers List. %s\n", list.getErrorStr(status).c_str());
            EVGui::ErrorInfo error;
            error.setint64(EVGui::ErrorInfoFields::errorCode, status);
            error.setstring(EVGui::ErrorInfoFields::errorString, "Failed to get Web Servers List");
            response.setObjectAccessor(R::error, error);
        }
        return call.respond(response);
    });
    return 0;
}

int HalvornHandlers::onMsgSetPrintConfiguration(MessageInfo* info, std::string& xml) {
    EVGui::SetPrintConfigurationReq request;
    int status = 0;
    std::string text;
    const long framed = runXmlFrame(kSetPrintConfiguration, info, xml, &request, [&](XmlCall& call) -> long {
        auto failed = [&](const std::string& failure) {
            status = 1;
            text = failure;
            return call.answerFailure(1, text);
        };
        if (!mayManageReports(call, kSetTag, text)) return failed(text);
        if (call.decode() != 0) return failed(call.text);
        PrintTarget target = targetOf(request);
        const int clientId = target.clientId;
        const std::string& userName = target.userName;
        std::string& password = target.password;
        const int64_t operation = request.getint64(EVGui::SetPrintConfigurationReqFields::operation);
        if (!isOneArgument(userName) || !isOneArgument(password)) {
            EvDebug::Error(kSetTag, "%s", "The user name or the password holds a character the utility cannot take.");
            return failed(
                "The user name and the password may not hold blanks, quotes, backslashes or control "
                "characters.");
        }
        const std::string storedPassword = storedPasswordOf(password);
        if (storedPassword.empty() && !password.empty()) {
            EvDebug::Error(kSetTag, "The password for web server [%d] cannot be sealed.", clientId);
            return failed("The password cannot be encrypted.");
        }

        ClientProperties properties(static_cast<unsigned long>(clientId));
        bool held = false;
        if (!claimRunningFlag(call.transaction(), properties, held)) {
            if (held) {
                EvDebug::Error(kSetTag, "%s", "Cloud Print Configuration utility is already running on the webserver");
                return failed(call.event.evPrintf(Msg::GUIMSG_PRINT_ERR_PRINT_UTILITY_RUNNING));
            }
            EvDebug::Error(kSetTag, "Failed to insert user information for webserver  [%d]", clientId);
            return failed(kStoreFailed);
        }

        unsigned long exitCode = 0;
        std::string runText;
        const int result =
            remoteExecPrintConfiguration(clientId, userName, password, static_cast<int>(operation), runText, exitCode);
        const bool succeeded = result == static_cast<int>(Msg::GUIMSG_PRINT_ERR_PRINT_SUCCESS);
        if (!succeeded) {
            EvDebug::Error(kSetTag, "Print configuration failed on Web Server Id [%d]", clientId);
            status = 1;
        }
        text = runText;
        std::fill(password.begin(), password.end(), '\0');
        const Outcome outcome = outcomeOf(succeeded, exitCode, operation);
        PropertiesList list;
        if (outcome.keepsCredentials) {
            list.add(ApplProperty(kUserNameProperty, 1, userName, 0));
            list.add(ApplProperty(kPasswordProperty, 1, storedPassword, 0));
        }
        list.add(ApplProperty(kStatusProperty, 1, outcome.status, 0));
        list.add(ApplProperty(kRunningProperty, 1, "0", 0));
        std::string storeError;
        if (inOneTransaction(call.transaction(), storeError,
                             [&](DBtran* tran) { return properties.setProperties(list, tran); }) != 0) {
            EvDebug::Error(kSetTag, "Failed to insert user information for webserver  [%d]", clientId);
            text += kStoreFailed;
            status = 1;
            // The flag is cleared whatever else could not be stored.
            PropertiesList cleared;
            cleared.add(ApplProperty(kRunningProperty, 1, "0", 0));
            if (properties.setProperties(cleared) != 0)
                EvDebug::Error(kSetTag, "The running flag of web server [%d] stays set.", clientId);
        }
        if (status == 1) return call.answerFailure(1, text);
        return call.respondGeneric();
    });
    // A request the frame refused is recorded as failed too.
    if (framed != 0) status = 1;
    webPrintAuditAndEvent(request, status, info->userId, text);
    return 0;
}

int HalvornHandlers::remoteExecPrintConfiguration(int clientId, std::string userName, std::string password,
                                                  int operation, std::string& errorText, unsigned long& exitCode) {
    KZClient client(static_cast<unsigned long>(clientId));
    std::string installDirectory, clientName;
    if (int rc = client.getInstallDirectory(kInstallPlatform, installDirectory, nullptr)) {
        errorText = client.getErrorString(rc);
        EvDebug::Error(kRunTag, "No install directory for client [%d]: %s", clientId, errorText.c_str());
        std::fill(password.begin(), password.end(), '\0');
        return rc;
    }
    client.getName(clientName);
    const std::string parameters = std::to_string(operation) + " " + userName + " " + password;
    EvDebug::Debug(kRunTag, " starting executing process with optype [%d], username [%s] & installed path [%s]",
                   operation, userName.c_str(), installDirectory.c_str());
    const std::string startUpPath = installDirectory + "/" + "Base" + "/";

    KzEntities::ClientEntity entity;
    entity.setint64(KzEntities::ClientEntityFields::clientId, clientId);
    entity.setstring(KzEntities::ClientEntityFields::clientName, clientName);
    App::ExecuteCommandReq command;
    namespace Command = App::ExecuteCommandReqFields;
    command.setObjectAccessor(Command::client, entity);
    command.setstring(Command::programPath, startUpPath);
    command.setstring(Command::executable, kTool);
    command.setstring(Command::arguments, parameters);
    // The utility's result is needed: the client answers once it ended.
    command.setint64(Command::wait, 1);
    std::string commandXml;
    command.serialize(commandXml, true);
    KzRemoteExecuteProcess process(static_cast<unsigned long>(clientId), kTool, parameters, startUpPath, true,
                                   kToolTimeoutSeconds);
    const int launched = process.remoteExecuteRequest(commandXml);
    std::fill(commandXml.begin(), commandXml.end(), '\0');
    exitCode = static_cast<unsigned long>(static_cast<unsigned int>(launched));
    const std::string results = masked(process.resultText(), password);
    const std::string launchError = masked(process.errorText(), password);
    std::fill(password.begin(), password.end(), '\0');

    int result = 0;
    if (launched != 0) {
        EvDebug::Error(kRunTag, "KzRemoteExecuteProcess failed with error code [%lu]", exitCode);
        KZGui::GenericResp failure;
        if (!results.empty() && failure.unserialize(results) == 0) {
            result = static_cast<int>(genericResponseCode(failure, &errorText));
        } else {
            result = launched;
            errorText = launchError;
        }
    } else {
        App::ExecuteToolResp response;
        const int type = response.unserialize(results) == 0
                             ? static_cast<int>(response.getint64(App::ExecuteToolRespFields::resultType))
                             : -1;
        result = getGuiErrorCode(type);
        char localized[2049] = {};
        EvEvent().evPrintf(static_cast<unsigned long>(result), localized, sizeof localized - 1, 0);
        EvDebug::Error(kRunTag, "%s", localized);
        errorText = localized;
    }
    EvDebug::Debug(kRunTag, "ExitCode: [%lu], Results: [%s] ", exitCode, results.c_str());
    return result;
}

int HalvornHandlers::getGuiErrorCode(int resultType) {
    if (resultType < 0 || resultType >= static_cast<int>(std::size(kOutcomes)))
        return static_cast<int>(Msg::GUIMSG_PRINT_ERR_UNKONOWN_ERROR);
    return static_cast<int>(kOutcomes[resultType]);
}

void HalvornHandlers::webPrintAuditAndEvent(EVGui::SetPrintConfigurationReq request, int status, unsigned long userId,
                                            std::string errorText) {
    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(kAuditOperation, static_cast<int>(userId));
    PrintTarget target = targetOf(request);
    std::fill(target.password.begin(), target.password.end(), '\0');
    const std::string operation = operationName(request.getint64(EVGui::SetPrintConfigurationReqFields::operation));
    const std::string& clientName = target.clientName;
    const std::string& userName = target.userName;
    const bool failed = status == 1;
    const int message = failed ? kAuditFailed : kAuditDone;
    EvMessageContainer parameter;
    parameter.SetMessageID(message, true);
    parameter << operation.c_str() << clientName.c_str() << userName.c_str();
    EvEvent event;
    event << operation.c_str() << clientName.c_str() << userName.c_str();
    if (failed) {
        parameter << errorText.c_str();
        event << errorText.c_str();
    }
    event.MajorEvent(static_cast<unsigned long>(message), 0, 256);
    audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    audit.guiAudit(0);
}
