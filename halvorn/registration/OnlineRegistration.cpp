// The online registration of a remote Halvorn, its stages in order: the
// handshake and the exchange of client information, the remote central
// server's rows and the first commit, the certificates and firewall rules of
// a pushing registration, the router stage, the service Halvorn's web server
// client and the audit.

#include "halvorn/registration/CertificateExchange.h"
#include "halvorn/registration/HalvornRegistrationHandlers.h"
#include "halvorn/registration/LocalClientOffer.h"
#include "halvorn/registration/RegistrationFirewall.h"
#include "halvorn/registration/RemoteCentralServer.h"
#include "halvorn/registration/RemoteHandshake.h"
#include "halvorn/registration/RouterRegistration.h"

#include "Db/Tbl/APP_Client.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/HalvornRegistration.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/Farvik2.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"

#include <string>

namespace {

const char* const kTag = "EvAppMgr::registerNewHalvorn";
constexpr int kLocalFailure = 1012, kRegisteredWithGuid = 1014, kFirstRemoteClient = 3, kRegistrationTypeProperty = 15;
constexpr unsigned long kLocalHalvorn = 2, kLocalCentralServer = 2;
constexpr int kHalvornEntity = 1, kClientEntity = 3;
// The audit parameter naming a Halvorn, as the other audits write it.
constexpr int kHalvornParameter = 0x550000C9;

namespace Info = EVGui::Fk2HalvornInfoFields;

// What the registration reads of its request.
struct RegistrationRequest {
    RemoteHalvornTarget target;
    long long remoteHalvornId = 0;
    bool webConsole = false;
    unsigned long userId = 0;
    long long locale = 0;
    // The audit's role: the router's, or the identity provider's.
    std::string role() const {
        if (!target.serviceHalvorn) return "";
        return target.identityProvider ? "IDP SERVICEHALVORN" : "ROUTER SERVICEHALVORN";
    }
};

RegistrationRequest readRequest(EVGui::Fk2CellRegReq& request) {
    RegistrationRequest read;
    auto* info = request.getObjectAccessor<EVGui::Fk2HalvornInfo>(true, EVGui::Fk2CellRegReqFields::hjInfo);
    RemoteHalvornTarget& target = read.target;
    target.hostName = info->getstring(Info::hostName);
    target.clientName = info->getstring(Info::clientName);
    target.userName = info->getstring(Info::userName);
    target.storedPassword = info->getpstringobjectByRef(Info::password).value;
    target.metrics = info->getint64(Info::isMetricsRegistration) == 1;
    target.defaultProxyPort = info->getint64(Info::defaultProxyPort);
    target.serviceHalvorn = info->getint64(Info::isServiceHalvorn) != 0;
    target.identityProvider = info->getint64(Info::isGlobalIdentityProvider) != 0;
    read.webConsole = info->getint64(Info::isGlobalWebConsole) != 0;
    if (auto* halvorn = info->getObjectAccessor<KzEntities::HalvornEntity>(false, Info::halvorn))
        read.remoteHalvornId = halvorn->getint64(KzEntities::HalvornEntityFields::halvornId);
    if (FkMessageBase* header = request.getProcessinginstructioninfo(false)) {
        namespace Header = KzEntities::ProcessingInstructionInfoFields;
        if (auto* user = header->getObjectAccessor<KzEntities::UserEntity>(false, Header::user))
            read.userId = static_cast<unsigned long>(user->getint64(KzEntities::UserEntityFields::id));
        if (auto* locale = header->getObjectAccessor<KzEntities::LocaleEntity>(false, Header::locale))
            read.locale = locale->getint64(KzEntities::LocaleEntityFields::locale);
    }
    return read;
}

// GRC property 15 of the remote Halvorn: the registration type it returned.
// The library's own call nests in the registration's transaction.
void storeRegistrationType(HalvornRegistrationHandlers& manager, long long halvornId,
                           const std::string& registrationType) {
    App::SetGRCHalvornPropsReq properties;
    properties.setint64(App::SetGRCHalvornPropsReqFields::halvornId, halvornId);
    App::GRCHalvornProp property;
    property.setint64(App::GRCHalvornPropFields::propId, kRegistrationTypeProperty);
    property.setstring(App::GRCHalvornPropFields::stringVal, registrationType);
    properties.setlistobject(App::SetGRCHalvornPropsReqFields::properties, std::vector<App::GRCHalvornProp>{property});
    std::string xml;
    if (properties.serialize(xml, false) != 0)
        EvDebug::Error(kTag, "%s", "Failed to serialize xmlmessage App::SetGRCHalvornPropsReq.");
    manager.storeGRCHalvornProps(xml);
}

// The name, host name and GUID of client `clientId`: 0, or the database's code.
int readClient(int clientId, std::string& name, std::string& hostName, std::string& guid) {
    APP_Client client(nullptr);
    client.setWhere("id = %d", clientId);
    if (int status = getOneRow(&client, false, -1, 0)) return status;
    name = client.getDataPtr()->name;
    hostName = client.getDataPtr()->net_hostname;
    guid = client.getDataPtr()->GUID;
    return 0;
}

// The web server client of the remote central server's service Halvorn,
// brought here for restores unless it is that central server itself.
int addServiceWebServerClient(HalvornRegistrationHandlers& manager, EVGui::Fk2CellRegReq& request, int remoteClientId,
                              std::string& text) {
    ClientProperties properties(static_cast<unsigned long>(remoteClientId));
    unsigned long webServerId = 0;
    std::string webServerName;
    if (properties.getServiceHalvornWebServerClientId(webServerId) != 0 ||
        properties.getServiceHalvornWebServerClientName(webServerName) != 0 || webServerId < 1 ||
        webServerName.empty()) {
        EvDebug::Debug(kTag, "%s", "No Remote ServiceHalvorn Webserver Client found...");
        return 0;
    }
    unsigned long localId = 0;
    KZClient(webServerName, false, 0).getClientId(localId);
    if (localId == static_cast<unsigned long>(remoteClientId)) {
        EvDebug::Debug(kTag, "%s",
                       "Service Halvorn and Remote ServiceHalvorn Webserver are the same. Skipping creation...");
        return 0;
    }
    std::string remoteName, localGuid, remoteGuid;
    unsigned long remoteHalvornId = 0;
    KZClient remote(static_cast<unsigned long>(remoteClientId));
    remote.getName(remoteName);
    // The Halvorn the remote central server's client came from.
    remote.getOrigHJId(remoteHalvornId);
    KZHalvorn(kLocalHalvorn).getHalvornGUID(localGuid);
    KZHalvorn(remoteHalvornId).getHalvornGUID(remoteGuid);

    App::SetRemoteClientsForRestoreReq clients;
    if (FkMessageBase* header = request.getProcessinginstructioninfo(false))
        *clients.getProcessinginstructioninfo(true) = *header;
    auto* halvorn =
        clients.getObjectAccessor<KzEntities::HalvornEntity>(true, App::SetRemoteClientsForRestoreReqFields::halvorn);
    halvorn->setint64(KzEntities::HalvornEntityFields::halvornId, static_cast<long long>(remoteHalvornId));
    halvorn->setstring(KzEntities::HalvornEntityFields::halvornName, remoteName);
    halvorn->setstring(KzEntities::HalvornEntityFields::halvornGUID, localGuid + "*" + remoteGuid);
    KzEntities::GenericEntity webServer;
    webServer.setint64(KzEntities::GenericEntityFields::entityType, kClientEntity);
    webServer.setint64(KzEntities::GenericEntityFields::clientId, static_cast<long long>(webServerId));
    webServer.setstring(KzEntities::GenericEntityFields::clientName, webServerName);
    clients.getObjectAccessor<App::CaptureEntities>(true, App::SetRemoteClientsForRestoreReqFields::captureEntities)
        ->setlistobject(App::CaptureEntitiesFields::entities, std::vector<KzEntities::GenericEntity>{webServer});
    std::string xml;
    if (int code = clients.serialize(xml, false)) {
        text = "Failed to Serialize SetRemoteClientsForRestoreReq.";
        EvDebug::Error(kTag, "Error: [%s] , errorCode [%d]", text.c_str(), code);
        return -1;
    }
    if (!manager.onMsgSetRemoteClientsForRestore(xml)) {
        text = "Failed to create remote webserver client.";
        EvDebug::Error(kTag, "Error: [%s] , response [%s]", text.c_str(), xml.c_str());
        return -1;
    }
    EvDebug::Debug(kTag, "Created Remote ServiceHalvorn Webserver Client [%s] on Master", webServerName.c_str());
    return 0;
}

EvMessageContainer auditParameter(int messageId, const char* argument) {
    EvMessageContainer parameter;
    parameter.SetMessageID(messageId, true);
    if (argument) parameter << argument;
    return parameter;
}

// The console's audit of a registration that got through every stage.
void auditRegistration(const RegistrationRequest& request) {
    std::string localName;
    KZHalvorn(kLocalHalvorn).getAliasName(localName);
    EvGuiAudit audit(nullptr);
    audit.SetEntityParam(kHalvornEntity, static_cast<int>(request.remoteHalvornId));
    audit.setGUIAuditOperation(Msg::HalvornPropertiesChanged, static_cast<int>(request.userId));
    audit.addGUIAuditParam(auditParameter(Msg::HalvornRegistered, nullptr), 0, 0, nullptr, nullptr);
    audit.addGUIAuditParam(auditParameter(kHalvornParameter, localName.c_str()), 0, 0, nullptr, nullptr);
    audit.addGUIAuditParam(auditParameter(Msg::RemoteCentralServerAudit, request.target.clientName.c_str()), 0, 0,
                           nullptr, nullptr);
    if (request.target.serviceHalvorn || request.target.identityProvider)
        audit.addGUIAuditParam(auditParameter(Msg::RegistrationRoleAudit, request.role().c_str()), 0, 0, nullptr,
                               nullptr);
    audit.guiAudit(0);
}

}  // namespace

int HalvornRegistrationHandlers::registerNewHalvorn(EVGui::Fk2CellRegReq request, std::string& text, int& clientId,
                                                    DBtran& tran) {
    Farvik2::RegisterSubsystem();
    const RegistrationRequest read = readRequest(request);
    if (tran.startTran() != 0) {
        EvDebug::Error(kTag, "%s", "Failed to start transaction.");
        return 1;
    }
    // Every return before the commit below leaves the transaction to roll back.
    RemoteHandshake remote(read.target);
    if (int status = remote.probe(text)) return status;
    const RegistrationType& type = remote.type();
    OstrandClientInfo local, received;
    if (type.push)
        if (int status = offerLocalClient(type.targetReleaseId, local)) return status;
    if (int status = remote.exchange(local, received, text)) {
        RemoteHandshake::finishText(status, read.target.userName, text);
        return status;
    }

    int finalStatus = 0;
    StoredCentralServer stored;
    if (type.pull) {
        if (int status = storeRemoteCentralServer(read.target.hostName, remote.address(), received, type.push, &tran,
                                                  stored, text))
            return status;
        storeRegistrationType(*this, stored.halvornId, received.registrationType);
        if (!received.guid.empty()) {
            text = received.guid;
            finalStatus = kRegisteredWithGuid;
        }
    }
    if (long committed = tran.commitTran()) {
        EvDebug::Error(kTag, "Failed to commit transaction. Error Code[%ld].", committed);
        return kLocalFailure;
    }
    // The client is named once it is stored.
    clientId = stored.clientId;

    std::string localName, localHostName, localGuid;
    if (int status = readClient(static_cast<int>(kLocalCentralServer), localName, localHostName, localGuid)) {
        EvDebug::Error(kTag, "Failed to get OQ client details. iRet [%d]. sRet [%s].", status, "");
        return status;
    }
    if (type.pull && type.push) {
        if (clientId >= kFirstRemoteClient)
            if (int status = exchangeCertificates(
                    remote, {clientId, read.target.metrics, read.target.defaultProxyPort, localGuid}))
                return status;
        FirewallParties parties;
        parties.remoteClientId = clientId;
        std::string remoteGuid;
        readClient(clientId, parties.remoteName, parties.remoteHostName, remoteGuid);
        parties.localName = localName;
        parties.metrics = read.target.metrics;
        parties.defaultProxyPort = read.target.defaultProxyPort;
        if (int status = enforceRegistrationFirewall(parties, tran, text)) return status;
    }
    if (read.target.serviceHalvorn) {
        RouterRole role;
        role.identityProvider = read.target.identityProvider;
        role.webConsole = read.webConsole;
        role.userId = read.userId;
        role.requestValue =
            static_cast<long long>(MessageInfo::makeRequestValue(static_cast<uint16_t>(read.locale), 0));
        role.userName = read.target.userName;
        if (int status = registerWithRouter(remote, role, tran, text)) return status;
    }
    // Left open by a firewall stage that changed nothing and no router stage:
    // it holds nothing, and the web server client is stored outside it.
    if (tran.isStarted()) tran.rollbackTran();
    if (read.webConsole)
        if (int status = addServiceWebServerClient(*this, request, clientId, text)) return status;
    auditRegistration(read);
    return finalStatus;
}
