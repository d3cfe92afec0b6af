// The job-results directory of an Office 365 pseudo client moved on its proxy:
// the request's admin account stored first, "moveDir.exe" run on the proxy
// from a thread of its own, and the pseudo client's directory polled until it
// shows the new path, the program reports an error or five polls have passed.
// The caller needs the agent management of the pseudo client.

#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "framework/DirectEntries.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/FkSession.h"
#include "msg/KzEntities.h"
#include "platform/base/FXPath.h"
#include "platform/db/App_ExecuteSP.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/CKzNetwork.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZHalvornInfo.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/thread/KzThread.h"
#include "reports/mail/ClientArgument.h"
#include "reports/mail/JobResultsPoll.h"
#include "reports/mail/MailRequestDecode.h"
#include "reports/mail/Office365Accounts.h"
#include "reports/mail/RemoteProgram.h"
#include "reports/mail/ReportsMailHandlers.h"

#include <strings.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

// What the move thread and the handler share; the thread writes the
// response and publishes its result code once the program has ended.
struct SetJobResultDirUpdateArg {
    std::string host;
    FkSession::kzsRemoteExecuteAsUserRequestType request;
    kzsRemoteExecuteResponseType response;
    std::string localName;
    bool flag = false;
    // Where the thread records the directory after a zero result.
    unsigned long pseudoClientId = 0;
    std::string directory;
    std::atomic<int32_t> resultCode{0};
};

namespace {

namespace Request = App::Office365JobResultDirectoryUpdateReqFields;
namespace Account = App::Office365ServiceAccountFields;

constexpr const char* kTag = "EvAppMgr::jobResultDirUpdateO365";
constexpr const char* kThreadTag = "::launchMoveJobResultDir";
constexpr const char* kAccountTag = "EvAppMgr::addO365AdminAccount";
constexpr const char* kMover = "moveDir.exe";
constexpr const char* kJobResults = "JobResults";
constexpr int kWaitSeconds = 120;
constexpr int kMaxAttempts = 5;
constexpr int kPollMs = 10000;
constexpr size_t kArgumentLimit = 1023;
constexpr long kFailed = 1, kUnknownAppType = 1;
constexpr long kLocalHalvorn = 2;
constexpr long kDirectoryNotSet = static_cast<long>(Msg::JobResultsDirectoryNotSet);

constexpr XmlFrame kMove = XmlFrame::generic(kTag).sets(App::RegisterSubsystem, Common::RegisterSubsystem,
                                                        KzEntities::RegisterSubsystem, FkSession::RegisterSubsystem);

void scaledSleep(int, int waitMs) { std::this_thread::sleep_for(std::chrono::milliseconds(scaledTimeoutMs(waitMs))); }

std::atomic<JobResultsPollWait> g_pollWait{scaledSleep};

// The directory as one quoted argument that the client splits back to it
// (backslashes before the closing quote doubled); false for one that cannot
// stand in it, holding a quote or a control character.
bool quotedArgument(const std::string& directory, std::string& argument) {
    for (unsigned char c : directory)
        if (c == '"' || c < 0x20 || c == 0x7F) return false;
    argument = quotedClientArgument(directory);
    return true;
}

// The server's answer of the program's code, in the Halvorn's locale.
std::string programErrorText(EvEvent& event, long code) {
    long locale = 0;
    if (KZHalvorn(KZPI_Rarazizer().getHalvornId()).getHalvornLocale(locale, nullptr) == 0) event.setLocaleId(locale);
    char text[1024] = {};
    event.evPrintf(static_cast<unsigned long>(code), text, sizeof text, event.getLocaleId());
    return text;
}

long moveDirectory(ReportsMailHandlers& manager, XmlCall& call) {
    App::Office365JobResultDirectoryUpdateReq request;
    if (int code = decodeRequest(call, request)) {
        EvDebug::Error(kTag, "ErrorCode [%ld] returned from unserialize", static_cast<long>(code));
        return call.answerFailure(code, "");
    }
    if (!request.isSet(Request::clientId) || !request.isSet(Request::jobResultDirectory) ||
        !request.isSet(Request::appType)) {
        EvDebug::Error(kTag, "%s", "Client Id, application type or Job Result Directory not set");
        return call.answerFailure(kDirectoryNotSet, "");
    }
    const int clientId = static_cast<int>(request.getint64(Request::clientId));
    const int appType = static_cast<int>(request.getint64(Request::appType));
    std::string directory(request.getstring(Request::jobResultDirectory));
    if (call.security.canManageClient(call.userId, kLocalHalvorn, clientId) != 1) return call.refused();

    auto* account = request.getObjectAccessor<App::Office365ServiceAccount>(false, Request::adminAccount);
    const auto* credentials =
        account ? account->getObjectAccessor<Common::UserPassword>(false, Account::credentials) : nullptr;
    if (credentials && !credentials->getpstringobjectByRef(Common::UserPasswordFields::password).value.empty()) {
        EvDebug::Debug(kTag, "%s", "Adding admin account");
        if (long rc = manager.addO365AdminAccount(clientId, appType, account)) {
            EvDebug::Error(kTag, "Failed to add directory admin to client [Errocode %ld]", rc);
            return call.answerFailure(rc, "");
        }
        EvDebug::Debug(kTag, "%s", "adminAccount set.");
    } else {
        EvDebug::Debug(kTag, "%s",
                       "No admin account set to access job result directory in "
                       "request message");
    }

    std::string parent, last;
    if (FXPath::SplitParentPath(directory, parent, last).IsError()) {
        EvDebug::Error(kTag, "Failed to split path [%s]", directory.c_str());
        return call.answerFailure(kDirectoryNotSet, "");
    }
    if (last != kJobResults) path_append(directory, kJobResults);
    EvDebug::Debug(kTag, "Request submitted for client ID [%d] Job Result Directory [%s]", clientId, directory.c_str());

    int proxyId = 0;
    std::string proxyError;
    if (int rc = manager.getPhysicalClientForO365(clientId, appType, proxyId, proxyError)) {
        EvDebug::Error(kTag, "Failed to get member server for exchange pseudoclient %d", clientId);
        return call.answerFailure(rc, proxyError);
    }
    EvDebug::Error(kTag, "Proxy Client ID %d", proxyId);
    KZClient proxy(static_cast<unsigned long>(proxyId));
    proxy.lookup();
    std::string host, proxyName;
    proxy.getNetworkHostnameMangled(host);
    proxy.getName(proxyName);
    EvDebug::Error(kTag, "Proxy client name[%s] mangled name[%s]", proxyName.c_str(), host.c_str());

    // The directory reaches the program as exactly one argument.
    std::string quoted;
    const bool quotable = quotedArgument(directory, quoted);
    const std::string arguments = proxyName + " " + quoted + " 4 " + std::to_string(clientId) + " 500";
    if (!quotable || arguments.size() > kArgumentLimit) {
        EvDebug::Error(kTag, "The directory [%s] cannot be passed to %s.", directory.c_str(), kMover);
        return call.answerFailure(kDirectoryNotSet, "");
    }
    EvDebug::DebugLvl(kTag, 7, "Launching MoveDir.exe for virtual client [%d] on proxy [%s] cmdArg[%s]", clientId,
                      host.c_str(), arguments.c_str());
    auto block = std::make_shared<SetJobResultDirUpdateArg>();
    block->host = host;
    block->request = remoteProgramRequest(kMover, arguments);
    block->localName = KZPlatformInfo().getLocalMachineName();
    block->pseudoClientId = static_cast<unsigned long>(clientId);
    block->directory = directory;

    EvDebug::Error(kTag, "%s", "Launching thread to update job result directory...");
    auto threadShare = std::make_unique<std::shared_ptr<SetJobResultDirUpdateArg>>(block);
    constexpr KzThread::Body kMoveThread = [](void* share) { return static_cast<int>(LaunchMoveJobResultDir(share)); };
    if (KzThread::createThread(kMoveThread, threadShare.get()) == -1) {
        EvDebug::Error(kTag, "%s", "Failed to create thread to update job result directory.");
        return call.answerFailure(kFailed, "");
    }
    threadShare.release();

    EvDebug::Error(kTag,
                   "Thread created. Checking if job result directory is updated "
                   "[MAX_ATTEMPT=%d]...",
                   kMaxAttempts);
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        g_pollWait.load()(attempt, kPollMs);
        std::string stored;
        KZClient pseudoClient(static_cast<unsigned long>(clientId));
        pseudoClient.getjobResultDirectory(stored);
        if (strcasecmp(stored.c_str(), directory.c_str()) == 0) {
            EvDebug::Error(kTag, "ATTEMPT[%d]. Job directory path updated.", attempt);
            return call.respondGeneric();
        }
        EvDebug::Error(kTag, "ATTEMPT[%d]. Job directory path not updated.", attempt);
        if (const long code = block->resultCode.load()) {
            const std::string text = programErrorText(call.event, code);
            EvDebug::Error(kTag, "ErrorCode [%ld] returned from moveDir", code);
            return call.answerFailure(code, text);
        }
    }
    return call.answerFailure(kFailed, "");
}

}  // namespace

void setJobResultsPollWait(JobResultsPollWait wait) { g_pollWait.store(wait ? wait : scaledSleep); }

App::ExchangeAdminAccount ConvertOffice365ServiceAccountToExchangeAdminAccount(App::Office365ServiceAccount* account) {
    namespace Exchange = App::ExchangeAdminAccountFields;
    App::ExchangeAdminAccount converted;
    if (!account) return converted;
    if (const auto* credentials = account->getObjectAccessor<Common::UserPassword>(false, Account::credentials))
        converted.setObjectAccessor(Exchange::credentials, *credentials);
    converted.setint64(Exchange::serviceType, account->getint64(Account::serviceType));
    converted.setstring(Exchange::serviceName, std::string(account->getstring(Account::serviceName)));
    converted.setint64(Exchange::accountFlags, account->getint64(Account::accountFlags));
    return converted;
}

long LaunchMoveJobResultDir(void* argument) {
    if (!argument) return 0;
    const std::unique_ptr<std::shared_ptr<SetJobResultDirUpdateArg>> share(
        static_cast<std::shared_ptr<SetJobResultDirUpdateArg>*>(argument));
    SetJobResultDirUpdateArg& block = **share;
    EvDebug::Debug(kThreadTag, "%s", "Thread - START");
    if (CKzNetwork::ExecRemoteCmdAndWait(block.host, block.request, block.localName, block.response, kWaitSeconds,
                                         block.flag ? 1 : 0)
            .IsError()) {
        EvDebug::Error(kThreadTag, "MoveDir.exe failed launched on proxy [%s]", block.host.c_str());
    } else {
        EvDebug::Error(kThreadTag, "MoveDir.exe completed with errorCode [%d]",
                       static_cast<int>(block.response.returnCode));
        // The moved directory is the pseudo client's from now on.
        if (block.response.returnCode == 0) {
            KZClient pseudoClient(block.pseudoClientId);
            if (pseudoClient.lookup() == 0 && pseudoClient.setjobResultDirectory(block.directory) == 0)
                pseudoClient.update(nullptr);
        }
        block.resultCode.store(block.response.returnCode);
    }
    EvDebug::Debug(kThreadTag, "%s", "Thread - END");
    return 0;
}

long ReportsMailHandlers::jobResultDirUpdateO365(MessageInfo* info, std::string& xml) {
    return runXmlFrame(kMove, info, xml, nullptr, [&](XmlCall& call) { return moveDirectory(*this, call); });
}

long ReportsMailHandlers::addO365AdminAccount(int clientId, int appType, App::Office365ServiceAccount* account) {
    namespace Update = App::UpdateOffice365ServiceAccountReqFields;
    App::UpdateOffice365ServiceAccountReq request;
    request.setint64(Update::clientId, clientId);
    EvDebug::Debug(kAccountTag, "Client App Type : %d", appType);
    if (appType == static_cast<int>(AppType::ExchangeTrindle)) {
        App::ExchangeAdminAccount converted = ConvertOffice365ServiceAccountToExchangeAdminAccount(account);
        request.getlistobject<App::ExchangeAdminAccount>(Update::exchangeAdminAccounts, true)->push_back(converted);
    } else if (appType == static_cast<int>(AppType::SharePoint) || appType == static_cast<int>(AppType::CloudApps)) {
        if (account)
            request.getlistobject<App::Office365ServiceAccount>(Update::serviceAccounts, true)->push_back(*account);
    } else {
        EvDebug::Error(kAccountTag, "Unknown AppType : %d", appType);
        return kUnknownAppType;
    }
    request.setint64(Update::appType, appType);
    std::string text;
    // The store gets the passwords in their stored form only.
    if (int rc = request.serialize(text, true);
        rc != 0 || !EvExternal(0).preProcessXMLStringForPassword(nullptr, request, text)) {
        EvDebug::Error(kAccountTag, "%s", "Failed to serialize request message.");
        return rc != 0 ? rc : kFailed;
    }
    EvDebug::Debug(kAccountTag, "request message [%s]", request.logXML().c_str());
    EvDebug::Debug(kAccountTag, "Service account msg tag ID [%d]", static_cast<int>(request.getTagID()));
    std::string output;
    if (int rc = App_ExecuteSP::executeStoredProcedure(request.getTagID(), text, output, nullptr)) {
        EvDebug::Error(kAccountTag,
                       "Error : Failed to execute UpdateOffice365ServiceAccount "
                       "ErrorCode [%d] Input[%s].",
                       rc, request.logXML().c_str());
        return rc;
    }
    EvDebug::Debug(kAccountTag, "Response Message[%s]", output.c_str());
    App::GenericResp response;
    if (int rc = response.unserialize(output)) {
        EvDebug::Error(kAccountTag, "%s", "Failed to unserialize response message.");
        return rc;
    }
    std::string errorText;
    if (const long code = genericResponseCode(response, &errorText)) {
        EvDebug::Error(kAccountTag, "Failed to update property in db. Error [%s]", errorText.c_str());
        return code;
    }
    return 0;
}
