// Runs of a stored quick-run tool for an entity and of a command on a
// client, through the remote runner; the settings of the server's own
// machine and the caller's rights decide where they may run.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/rows/QuickRunToolRows.h"
#include "platform/entity/services/KzRemoteExecuteProcess.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/security/EvSecurityNew.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tools/CommandExpansion.h"
#include "tools/QuickRunToolFrames.h"
#include "tools/ToolsHandlers.h"

#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace Run = App::ExecuteToolReqFields;
namespace Command = App::ExecuteCommandReqFields;
namespace Tool = App::ToolInfoFields;
namespace Result = App::ExecuteToolRespFields;
namespace Entity = KzEntities::GenericEntityFields;
namespace Account = Common::UserPasswordFields;

constexpr auto kExecuteTool = quickRunToolFrame("EvAppMgr::onMsgExecuteToolReq");
constexpr auto kExecuteCommand = quickRunToolFrame("EvAppMgr::onMsgExecuteCommandReq");

constexpr const char* kRightsTag = "EvAppMgr::canUserExecuteToolOrCommand";
constexpr const char* kRestrictionTag = "checkExecuteOnlyOnOQAndBZ";
constexpr const char* kToolRecordDeclaration = "<?xml version='1.0' encoding='UTF-16' standalone='no' ?>";

// Where tools may run: bits of "allowToolsToExecuteOnServerOrClient".
constexpr unsigned long kOnConsole = 1;
constexpr unsigned long kOnServer = 2;
constexpr unsigned long kOnClients = 4;
constexpr unsigned long kEverywhere = kOnConsole | kOnServer | kOnClients;
// A tool's location.
constexpr int64_t kConsoleMachine = 0;
constexpr int64_t kServer = 1;
constexpr int64_t kClientMachine = 2;

constexpr int kHalvornEntity = 1;
constexpr int kClientEntity = 3;
constexpr int kBrankelEntity = 11;
constexpr unsigned long kServerClient = 2;
constexpr long kLocalHalvorn = 2;
constexpr int kRunCommand = 170;
constexpr int kRunCommandWithCredentials = 171;
constexpr int kWindows = 1;
constexpr int kServerPlatform = 4;
// The platform types of an Rarazize server and of a Brankel.
constexpr unsigned long kServerOrBrankel = 0x1 | 0x2;

// The setting "allowToolsToExecuteOnServerOrClient": every place when it is
// missing or 0.
unsigned long allowedLocations(EvEvent& event, const char* tag) {
    unsigned long allowed = 0;
    if (!KZPlatformInfo().getNumber("EventManager", "allowToolsToExecuteOnServerOrClient", &allowed) || allowed == 0) {
        event.DebugLvl(tag, 7, "%s", "The registry key allowToolsToExecuteOnServerOrClient is not found");
        allowed = kEverywhere;
    }
    return allowed;
}

long answerMessage(XmlCall& call, unsigned long messageId) {
    return call.answerFailure(static_cast<long>(messageId), call.event.evPrintf(messageId));
}

// The run-time or stored account of a run: the password in its stored form.
struct RunAccount {
    bool inUse = false;
    std::string userName;
    FkProtectedText password;
};

// The user name and password of `account`, in use whatever the name.
RunAccount accountFrom(Common::UserPassword& account) {
    RunAccount run;
    run.inUse = true;
    run.userName = account.getstring(Account::userName);
    if (account.isSet(Account::password)) run.password = account.getpstringobjectByRef(Account::password);
    return run;
}

// The same, in use only with a user name.
RunAccount accountOf(Common::UserPassword* account) {
    if (!account || account->getstring(Account::userName).empty()) return RunAccount();
    return accountFrom(*account);
}

void addRunParam(EvGuiAudit& audit, unsigned long messageId, const std::string& text) {
    EvMessageContainer param;
    param.SetMessageID(static_cast<int>(messageId), true);
    param << text.c_str();
    audit.addGUIAuditParam(param, 0, 0, nullptr, nullptr);
}

void addRunParam(EvGuiAudit& audit, unsigned long messageId, int64_t value) {
    EvMessageContainer param;
    param.SetMessageID(static_cast<int>(messageId), true);
    param << static_cast<int>(value);
    audit.addGUIAuditParam(param, 0, 0, nullptr, nullptr);
}

// The audit of a tool that ran, from the runner's reply.
void auditRun(unsigned long userId, App::ExecuteToolResp& reply) {
    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(static_cast<int>(Msg::QuickRunToolRun), static_cast<int>(userId));
    addRunParam(audit, Msg::ToolRunCommand, reply.getstring(Result::command));
    addRunParam(audit, Msg::ToolRunArguments, reply.getstring(Result::arguments));
    addRunParam(audit, Msg::ToolRunErrorCode, reply.getint64(Result::errorCode));
    addRunParam(audit, Msg::ToolRunErrorText, reply.getstring(Result::errorText));
    addRunParam(audit, Msg::ToolRunResultNumber, reply.getint64(Result::resultNumber));
    addRunParam(audit, Msg::ToolRunResultText, reply.getstring(Result::resultText));
    if (reply.isSet(Result::resultType)) addRunParam(audit, Msg::ToolRunExitCode, reply.getint64(Result::resultType));
    audit.guiAudit(0);
}

// The path with its "." and ".." steps resolved ("/" or "\\" separators).
std::string normalisedPath(const std::string& path, char separator) {
    std::vector<std::string> steps;
    std::string step;
    auto close = [&] {
        if (step == "..") {
            if (!steps.empty()) steps.pop_back();
        } else if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
        step.clear();
    };
    for (char c : path) {
        if (c == '/' || c == '\\')
            close();
        else
            step += c;
    }
    close();
    std::string joined = path.empty() || (path[0] != '/' && path[0] != '\\') ? "" : std::string(1, separator);
    for (size_t i = 0; i < steps.size(); ++i) joined += (i ? std::string(1, separator) : "") + steps[i];
    return joined;
}

bool hasSeparator(const std::string& text) { return text.find_first_of("/\\") != std::string::npos; }

// Whether the text names a path below the client's Base folder, once its
// "." and ".." steps are resolved.
bool insideBaseFolder(const std::string& text, const std::string& baseFolder, bool windows) {
    const char separator = windows ? '\\' : '/';
    const std::string path = normalisedPath(text, separator);
    const std::string base = normalisedPath(baseFolder, separator) + separator;
    if (path.size() < base.size()) return false;
    for (size_t i = 0; i < base.size(); ++i) {
        const char a = windows ? static_cast<char>(std::tolower(static_cast<unsigned char>(path[i]))) : path[i];
        const char b = windows ? static_cast<char>(std::tolower(static_cast<unsigned char>(base[i]))) : base[i];
        if (a != b) return false;
    }
    return true;
}

// The Base-folder rule of a command: inside when the command (or, when it
// names no folder, the script) is a path below the client's Base folder.
bool commandInsideBaseFolder(unsigned long clientId, const std::string& command, const std::string& script) {
    std::string installDirectory;
    KZClient(clientId).getInstallDirectory(kServerPlatform, installDirectory);
    if (installDirectory.empty()) return false;
    const bool windows = KZSimSystemOS().getClientOS(clientId) == kWindows;
    const char separator = windows ? '\\' : '/';
    const std::string baseFolder =
        installDirectory + (installDirectory.back() == separator ? "" : std::string(1, separator)) + "Base";
    if (hasSeparator(command)) return insideBaseFolder(command, baseFolder, windows);
    if (hasSeparator(script)) return insideBaseFolder(script, baseFolder, windows);
    return false;
}

}  // namespace

long ToolsHandlers::onMsgExecuteToolReq(MessageInfo* info, std::string& xml) {
    App::ExecuteToolReq request;
    runXmlFrame(kExecuteTool, info, xml, &request, [&](XmlCall& call) -> long {
        const char* tag = call.frame.tag;
        if (!EvExternal(0).preProcessXMLStringForPassword(call.info, request, call.xml))
            return answerMessage(call, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
        QuickRunToolRows::StoredTool stored;
        std::string error;
        if (long status = QuickRunToolRows::readOwnOrPublic(nullptr, request.getint64(Run::toolId),
                                                            static_cast<long long>(call.userId), stored, error)) {
            call.event.Error(tag,
                             status == QuickRunToolRows::kNoRow ? "error while fetching from DB [%s]"
                                                                : "error while inserting in DB [%s]",
                             error.c_str());
            return call.answerFailure(status, call.event.evPrintf(Msg::GUIMSG_DBERROR));
        }
        App::ToolInfo tool;
        if (tool.unserialize(kToolRecordDeclaration + stored.commandInfo) != 0)
            return answerMessage(call, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);

        KzEntities::GenericEntity entity;
        if (auto* given = request.getObjectAccessor<KzEntities::GenericEntity>(false, Run::entity)) entity = *given;
        const long long halvornId = entity.getint64(Entity::halvornId) ? entity.getint64(Entity::halvornId) : 2;
        const unsigned long clientId = static_cast<unsigned long>(entity.getint64(Entity::clientId));
        const unsigned long allowed = allowedLocations(call.event, tag);
        const std::string startupDirectory = tool.getstring(Tool::startupDirectory);
        const bool runnerFlag = tool.getint64(Tool::runnerFlag) != 0;
        RunAccount account = accountOf(tool.getObjectAccessor<Common::UserPassword>(false, Tool::credentials));
        const bool credentialsRequired = tool.getint64(Tool::credentialsRequired) != 0;
        if (credentialsRequired) {
            auto* given = request.getObjectAccessor<Common::UserPassword>(false, Run::credentials);
            if (!given) {
                call.event.Error(tag, "%s", "Error. The username and password required to run the tool was not set");
                return answerMessage(call, Msg::ToolCredentialsMissing);
            }
            account = accountFrom(*given);
        }

        // A location the console does not write is checked as a client's,
        // as the runner then starts the tool on the entity's client.
        int64_t location = tool.getint64(Tool::location);
        if (location != kConsoleMachine && location != kServer) location = kClientMachine;
        if (account.inUse) {
            call.event.DebugLvl(tag, 7, "%s", "The Tools can be run on Client & Ostrand per impersonation");
        } else if (location == kConsoleMachine && !(allowed & kOnConsole)) {
            call.event.Error(tag, "Tools cannot be run in Halvorn Console [allowToolsToExecuteOnServerOrClient = %lu]",
                             allowed);
            return answerMessage(call, Msg::ToolNotAllowedOnConsole);
        } else if (location == kServer && !(allowed & kOnServer)) {
            call.event.Error(tag, "Tools cannot be run in server [allowToolsToExecuteOnServerOrClient = %lu]", allowed);
            return answerMessage(call, Msg::ToolNotAllowedOnServer);
        } else if (location == kClientMachine && !(allowed & kOnClients)) {
            call.event.Error(tag, "Tools cannot be run in client [allowToolsToExecuteOnServerOrClient = %lu]", allowed);
            return answerMessage(call, Msg::ToolNotAllowedOnClient);
        }
        if (tool.getint64(Tool::enabled) == 0) {
            call.event.Error(tag, "The Tool [%s] is disabled", tool.getstring(Tool::name).c_str());
            return answerMessage(call, Msg::ToolDisabled);
        }

        unsigned long target = clientId;
        switch (entity.getint64(Entity::entityType)) {
        case kHalvornEntity: target = static_cast<unsigned long>(entity.getint64(Entity::halvornId)); break;
        case kClientEntity: break;
        case kBrankelEntity: target = static_cast<unsigned long>(entity.getint64(Entity::mediaAgentId)); break;
        default: call.event.Error(tag, "%s", "Unsupported entity type");
        }
        if (location == kServer) target = kServerClient;

        int code = 0;
        std::string text;
        const std::string storedCommand = tool.getstring(Tool::command);
        if (location == kServer || location == kClientMachine) {
            const bool onServer = location == kServer;
            const int entityType = onServer ? kHalvornEntity : kClientEntity;
            const int entityId = onServer ? static_cast<int>(halvornId) : static_cast<int>(target);
            if (!canUserExecuteToolOrCommand(static_cast<int>(call.userId), KzEntities::EntityType{entityType},
                                             entityId, account.inUse, static_cast<long long>(call.info->requestValue()),
                                             code, text)) {
                if (onServer)
                    call.event.Error(tag,
                                     "User [%d] does not have required permission to run tool [%s] on halvorn. "
                                     "Error String [%s]",
                                     static_cast<int>(call.userId), storedCommand.c_str(), text.c_str());
                else
                    call.event.Error(tag,
                                     "User [%d] does not have required permission to run tool [%s] on client [%d]. "
                                     "Error String [%s]",
                                     static_cast<int>(call.userId), storedCommand.c_str(), entityId, text.c_str());
                return call.answerFailure(code, text);
            }
        }

        std::vector<App::ArgNameValue> noArguments;
        auto* arguments = request.getlistobject<App::ArgNameValue>(Run::arguments, false);
        const std::vector<App::ArgNameValue>& values = arguments ? *arguments : noArguments;
        std::string command, parameters, directory;
        for (auto [source, expanded] : {std::pair<std::string, std::string*>{storedCommand, &command},
                                        {tool.getstring(Tool::arguments), &parameters},
                                        {startupDirectory, &directory}}) {
            ToolArgument next = values.begin();
            expandCommandParam(next, values.end(), source, *expanded, &entity);
        }
        App::ExecuteToolResp response;
        response.setstring(Result::command, command);
        response.setstring(Result::arguments, parameters);
        const bool expandOnly = request.getint64(Run::expandOnly) != 0;
        if (location == kConsoleMachine || expandOnly) {
            if (expandOnly) response.setstring(Result::startupDirectory, directory);
            return call.respond(response);
        }

        KzRemoteExecuteProcess runner(target, command, parameters, directory, runnerFlag,
                                      tool.isSet(Tool::timeout) ? static_cast<int>(tool.getint64(Tool::timeout)) : -1);
        if (account.inUse) runner.setUserImpersonation(account.userName, account.password);
        runner.setRequireAuthentication(credentialsRequired);
        std::string reply;
        if (runner.remoteExecuteTool(reply) != 0) {
            call.event.Error(tag, "%s", "Failed to execute the tool on the remote machine");
        } else {
            App::ExecuteToolResp ran;
            if (ran.unserialize(reply) == 0) auditRun(call.userId, ran);
        }
        call.xml = std::move(reply);
        return 0;
    });
    return 0;
}

long ToolsHandlers::onMsgExecuteCommandReq(MessageInfo* info, std::string& xml) {
    App::ExecuteCommandReq request;
    runXmlFrame(kExecuteCommand, info, xml, &request, [&](XmlCall& call) -> long {
        const char* tag = call.frame.tag;
        if (!EvExternal(0).preProcessXMLStringForPassword(call.info, request, call.xml))
            return answerMessage(call, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
        unsigned long clientId = 0;
        if (auto* client = request.getObjectAccessor<KzEntities::ClientEntity>(false, Command::client);
            client && client->isSet(KzEntities::ClientEntityFields::clientId)) {
            clientId = static_cast<unsigned long>(client->getint64(KzEntities::ClientEntityFields::clientId));
            KZClient known(clientId);
            if (int status = known.lookup()) {
                call.event.Error(tag, "Error: Invalid client id[%d] in request xml.", static_cast<int>(clientId));
                call.event << std::to_string(clientId).c_str();
                return call.answerFailure(status, call.event.evPrintf(Msg::ClientIdNotFound));
            }
        }
        const unsigned long allowed = allowedLocations(call.event, tag);
        unsigned long noPathCheck = 0;
        if (!KZPlatformInfo().getNumber("EventManager", "bDisablePathRegCheckCommandActivity", &noPathCheck)) {
            call.event.DebugLvl(tag, 7, "%s", "The registry key bDisablePathRegCheckCommandActivity is not found");
            noPathCheck = 0;
        }
        const std::string command = request.getstring(Command::executable);
        std::string script = request.getstring(Command::script);
        const auto* lines = request.getliststring(Command::scriptLines, false);
        if (script.empty() && lines)
            for (size_t i = 0; i < lines->size(); ++i) script += (i ? "\n" : "") + (*lines)[i];
        const RunAccount account =
            accountOf(request.getObjectAccessor<Common::UserPassword>(false, Command::credentials));

        const bool inside = noPathCheck == 0 && commandInsideBaseFolder(clientId, command, script);
        if (!inside && !account.inUse && !(allowed & kOnClients)) {
            call.event.Error(tag, "Tools cannot be run in client [allowToolsToExecuteOnServerOrClient = %lu]", allowed);
            return answerMessage(call, Msg::ToolNotAllowedOnClient);
        }
        int code = 0;
        std::string text;
        if (!canUserExecuteToolOrCommand(static_cast<int>(call.userId), KzEntities::EntityType{kClientEntity},
                                         static_cast<int>(clientId), account.inUse,
                                         static_cast<long long>(call.info->requestValue()), code, text)) {
            call.event.Error(tag,
                             "User [%d] does not have required permission to run tool [%s] on client [%d]. Error "
                             "String [%s]",
                             static_cast<int>(call.userId), command.c_str(), static_cast<int>(clientId), text.c_str());
            return call.answerFailure(code, text);
        }
        KzRemoteExecuteProcess runner(
            clientId, command, request.getstring(Command::arguments), request.getstring(Command::programPath),
            request.isSet(Command::wait) ? request.getint64(Command::wait) != 0 : true,
            request.isSet(Command::timeout) ? static_cast<int>(request.getint64(Command::timeout)) : -1);
        if (!script.empty()) {
            runner.setScriptType(static_cast<int>(request.getint64(Command::scriptType)));
            runner.setScript(script);
        }
        if (account.inUse) runner.setUserImpersonation(account.userName, account.password);
        std::string reply;
        if (runner.remoteExecuteTool(reply) != 0)
            call.event.Error(tag, "%s", "Failed to execute the tool on the remote machine");
        call.xml = std::move(reply);
        return 0;
    });
    return 0;
}

bool ToolsHandlers::canUserExecuteToolOrCommand(int userId, KzEntities::EntityType entityType, int entityId,
                                                bool withCredentials, long long requestValue, int& errorCode,
                                                std::string& errorText) {
    EvSecurityCheck security(requestValue);
    EvSecurityNew permissions(nullptr, static_cast<int>(static_cast<uint64_t>(requestValue) >> 48));
    const bool administrator =
        entityType == kHalvornEntity
            ? security.canManageRarazize(static_cast<unsigned long>(userId), entityId) == 1
            : security.canManageClient(static_cast<unsigned long>(userId), kLocalHalvorn, entityId) == 1;
    if (!administrator) {
        EvDebug::DebugLvl(kRightsTag, 7, "%s", "User is not admin. Checking if user has 'Run Command' permissions.");
        bool allowed = false;
        const int status = permissions.hasPermissionForUserOnEntity(
            allowed, withCredentials ? kRunCommandWithCredentials : kRunCommand, userId, entityType, entityId, 0, 0, 0,
            0, 0, 0, 0, 0);
        if (status != 0 || !allowed) {
            errorText = permissions.getErrorMessage();
            EvDebug::Error(kRightsTag, "User [%d] does not have required permission to run tool. Error String [%s]",
                           userId, errorText.c_str());
            errorCode = static_cast<int>(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION);
            return false;
        }
    }
    return checkExecuteOnlyOnOQAndBZ(entityType, entityId, errorCode, errorText);
}

bool ToolsHandlers::checkExecuteOnlyOnOQAndBZ(KzEntities::EntityType const& entityType, int entityId, int& errorCode,
                                              std::string& errorText) {
    std::string restriction;
    if (entityType != kClientEntity || KZGlobalParam().getProperty("RestrictCommandsToOQandBZ", restriction) != 0 ||
        restriction != "true")
        return true;
    unsigned long platformTypes = 0;
    KZClient(static_cast<unsigned long>(entityId)).getORdPlatformTypes(platformTypes, false, nullptr);
    if (platformTypes & kServerOrBrankel) return true;
    EvDebug::Error(kRestrictionTag, "Tool cannot be executed on client[%d], it is restricted on OQ and BZ.", entityId);
    errorCode = static_cast<int>(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION);
    errorText = "Tool cannot be executed on client, it is restricted on OQ and BZ.";
    return false;
}
