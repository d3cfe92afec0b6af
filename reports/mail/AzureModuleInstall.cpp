// The Azure AD module installed on a client: "KzAzureAccountGenerator.exe
// -o InstallAzureModule" run on the client found by id, else by name; the
// answer carries the program's code. The caller needs the agent management
// of that client.

#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZPlatformInfo.h"
#include "reports/mail/MailRequestDecode.h"
#include "reports/mail/RemoteProgram.h"
#include "reports/mail/ReportsMailHandlers.h"

#include <string>

namespace {

namespace Entity = KzEntities::ClientEntityFields;

constexpr const char* kTag = "EvAppMgr::installAzureAdModuleOnRemoteClient";
constexpr const char* kProgram = "KzAzureAccountGenerator.exe";
constexpr const char* kArguments = "-o InstallAzureModule";
constexpr int kWaitSeconds = 120;
constexpr long kFailed = 1;
constexpr long kLocalHalvorn = 2;

constexpr XmlFrame kInstall = XmlFrame::generic(kTag).sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem);

// The client the entity names: by id when it gives one, else by name.
KZClient clientOf(const FkMessageBase& entity) {
    const auto id = static_cast<unsigned long>(entity.getint64(Entity::clientId));
    if (id != 0) return KZClient(id);
    return KZClient(std::string(entity.getstring(Entity::clientName)), false, 0);
}

long install(XmlCall& call) {
    EvDebug::Debug(kTag, "%s", "START");
    App::InstallAzureAdPsModuleReq request;
    if (int code = decodeRequest(call, request)) {
        EvDebug::Error(kTag, "ErrorCode [%ld] returned from unserialize. Message[%s]", static_cast<long>(code),
                       call.xml.c_str());
        return call.answerFailure(code, "");
    }
    const auto* entity =
        request.getObjectAccessor<KzEntities::ClientEntity>(false, App::InstallAzureAdPsModuleReqFields::client);
    if (!entity) {
        EvDebug::Error(kTag, "%s", "destination client info not set");
        return call.answerFailure(kFailed, "");
    }
    if (entity->getint64(Entity::clientId) == 0 && entity->getstring(Entity::clientName).empty()) {
        EvDebug::Error(kTag, "Missing client id/name in request message.[%s]", request.logXML().c_str());
        return call.answerFailure(kFailed, "");
    }
    KZClient client = clientOf(*entity);
    client.lookup();
    std::string host, displayName;
    unsigned long clientId = 0;
    client.getNetworkHostnameMangled(host);
    client.getDisplayName(displayName);
    client.getClientId(clientId);
    EvDebug::Error(kTag, "Proxy client name[%s] mangled name[%s]", displayName.c_str(), host.c_str());
    if (host.empty()) {
        EvDebug::Error(kTag, "%s", "Failed to get client mangaled names");
        return call.answerFailure(kFailed, "");
    }
    if (call.security.canManageClient(call.userId, kLocalHalvorn, static_cast<long>(clientId)) != 1)
        return call.refused();

    EvDebug::Error(kTag, "Launching AzureAccountGenerator.exe for virtual client [%lu] on proxy [%s] cmdArg[%s]",
                   clientId, host.c_str(), kArguments);
    kzsRemoteExecuteResponseType response;
    const bool failed =
        CKzNetwork::ExecRemoteCmdAndWait(host, remoteProgramRequest(kProgram, kArguments),
                                         KZPlatformInfo().getLocalMachineName(), response, kWaitSeconds, 0)
            .IsError();
    if (failed)
        EvDebug::Error(kTag, "AzureAccountGenerator.exe failed launched on proxy [%s]", host.c_str());
    else
        EvDebug::Error(kTag, "AzureAccountGenerator.exe completed with errorCode [%ld]",
                       static_cast<long>(response.returnCode));
    EvDebug::Error(kTag, "%s", "END");
    if (failed) return call.answerFailure(kFailed, "");
    if (response.returnCode != 0) return call.answerFailure(response.returnCode, "");
    return call.respondGeneric();
}

}  // namespace

long ReportsMailHandlers::installAzureAdModuleOnRemoteClient(MessageInfo* info, std::string& xml) {
    return runXmlFrame(kInstall, info, xml, nullptr, [](XmlCall& call) { return install(call); });
}
