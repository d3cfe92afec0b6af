#include "halvorn/registration/RemoteHandshake.h"

#include "catalogue/messages/Common.h"
#include "catalogue/messages/HalvornRegistration.h"
#include "msg/Farvik2.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/CYulIPAddr.h"
#include "platform/settings/KZPlatformInfo.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

const char* const kTag = "EvAppMgr::registerNewHalvorn";
constexpr int kAddressFamily = 2;
constexpr int kAttachSeconds = 120, kReplySeconds = 7200;
constexpr int kUnreachable = 1013, kSelfRegistration = 1008, kVersionRefused = 1009, kAuthentication = 1007,
              kNoRemoteRights = 1010;

const CSessionPort kSessionPort(8400, 8400);

kzsExecuteRemoteDllType remoteHandler() {
    kzsExecuteRemoteDllType handler;
    std::strncpy(handler.libraryName, "sLNFk2CLIENT", sizeof handler.libraryName - 1);
    std::strncpy(handler.entryName, "sLNFk2CLIENTHANDLER", sizeof handler.entryName - 1);
    return handler;
}

const char* yesNo(bool value) { return value ? "true" : "false"; }

std::string servicePackText(int level, int required) {
    EvEvent event;
    event << level << required;
    return event.evPrintf(Msg::RemoteHalvornRunsService);
}

}  // namespace

RemoteHandshake::RemoteHandshake(RemoteHalvornTarget target)
    : m_target(std::move(target)),
      m_address(m_target.hostName + "*" + m_target.clientName + "*8400"),
      m_localName(KZPlatformInfo().getLocalMachineName()) {}

RemoteHandshake::~RemoteHandshake() = default;

void RemoteHandshake::reconnect() {
    m_network = std::make_unique<CKzNetwork>();
    m_network->SetAuthenticationMethod(CKzNetwork::AUTH_PASSWORD);
    m_network->setBypassFirewall(m_bypassFirewall);
}

long RemoteHandshake::networkFailure(const char* line) {
    unsigned long number = 0;
    std::string error;
    m_network->GetLastErrorGenericText(number, error, 0);
    EvDebug::Error(kTag, line, m_address.c_str(), number, error.c_str());
    m_network.reset();
    return number != 0 ? static_cast<long>(number) : -1;
}

int RemoteHandshake::connectionFailure(const char* line) {
    networkFailure(line);
    return kUnreachable;
}

long RemoteHandshake::send(const FkMessageBase& request, bool portAttach, std::unique_ptr<FkMessageBase>& reply) {
    if (!m_network) reconnect();
    bool cancel = false;
    const CYulError attached =
        portAttach ? m_network->Attach_RemotePort(m_address, kSessionPort, m_localName, kAttachSeconds, cancel)
                   : m_network->Attach_RemoteDLL(m_address, remoteHandler(), m_localName, -1, 0);
    if (attached.IsError()) return networkFailure("Failed to connect to foreign halvorn [%s]. Error:[%lu][%s]");
    bool timedOut = false;
    if (m_network->SendXMLMessage(request, 0, -1, timedOut).IsError())
        return networkFailure("Failed to send request to foreign halvorn [%s]. Error:[%lu][%s]");
    FkMessageBase* received = nullptr;
    if (m_network->ReceiveXMLMessage(nullptr, &received, nullptr, 0, kReplySeconds, timedOut).IsError())
        return networkFailure("Failed to receive response from foreign halvorn [%s]. Error:[%lu][%s]");
    reply.reset(received);
    m_network.reset();
    return 0;
}

long RemoteHandshake::call(const FkMessageBase& request, std::unique_ptr<FkMessageBase>& reply) {
    return send(request, false, reply);
}

int RemoteHandshake::probe(std::string& text) {
    if (int status = reach(text)) return status;
    const int status = connect(text);
    if (status) finishText(status, m_target.userName, text);
    return status;
}

int RemoteHandshake::reach(std::string& text) {
    std::vector<CYulIPAddr> remote;
    if (CYulError resolved = CYulIPAddr::GetAllByName(m_target.hostName, remote, kAddressFamily); resolved.IsError()) {
        text = "Failed to reach remote halvorn.";
        EvDebug::Error(kTag,
                       "Failed to get remote halvorn address by name [%s]. Halvorn may not be reachable, ErrStr [%s] ",
                       m_target.hostName.c_str(), resolved.GetErrorText().c_str());
        return kUnreachable;
    }
    CYulIPAddr local;
    if (CYulIPAddr::GetLocalHost(local, kAddressFamily).IsError()) {
        EvDebug::Error(kTag, "Failed to get local halvorn host info.");
        return kUnreachable;
    }
    std::string localText;
    if (local.GetAddressString(localText).IsError()) {
        EvDebug::Error(kTag, "Failed to get local halvorn IP.");
        return kUnreachable;
    }
    for (const CYulIPAddr& address : remote) {
        std::string remoteText;
        if (address.GetAddressString(remoteText).IsError()) {
            EvDebug::Error(kTag, "Failed to get remote halvorn IP.");
            return kUnreachable;
        }
        EvDebug::DebugLvl(kTag, 8, "local IP: [%s], Remote IP: [%s]", localText.c_str(), remoteText.c_str());
        if (remoteText == localText) {
            text = "Halvorn can not be registered to itself.";
            EvDebug::Error(kTag, "%s", text.c_str());
            return kSelfRegistration;
        }
    }
    return 0;
}

int RemoteHandshake::connect(std::string& text) {
    bool cancel = false;
    reconnect();
    if (m_network->Attach_RemotePort(m_address, kSessionPort, m_localName, kAttachSeconds, cancel).IsError()) {
        unsigned long number = 0;
        std::string error;
        m_network->GetLastErrorGenericText(number, error, 0);
        EvDebug::Error(kTag,
                       "Failed to connect to foreign halvorn [%s] via direct connection with error:[%lu][%s]. Trying "
                       "to connect via firewall...",
                       m_address.c_str(), number, error.c_str());
        m_bypassFirewall = false;
        reconnect();
        if (m_network->Attach_RemotePort(m_address, kSessionPort, m_localName, kAttachSeconds, cancel).IsError()) {
            text = "Failed to reach remote Halvorn";
            return connectionFailure("Failed to connect to foreign halvorn [%s]. Error:[%lu][%s]");
        }
    }

    unsigned int version = 0;
    if (m_network->GetProtocolVersion(version).IsError()) {
        text = "Failed to get protocol version of foreign halvorn " + m_address;
        return kUnreachable;
    }
    EvDebug::Debug(kTag, "Remote halvorn version [0x%x]. Local halvorn version [0x%x].", version,
                   kLocalProtocolVersion);

    if (m_target.serviceHalvorn) {
        int level = 0;
        if (m_network->GetRemoteServicePackVersion(level).IsError()) {
            text = "Failed to get remote halvorn service pack level " + m_address;
            return kUnreachable;
        }
        if (m_target.identityProvider && level <= 20) {
            EvDebug::Error(kTag, "Service pack level [%d] lower than SP21", level);
            text = servicePackText(level, 21);
            return kUnreachable;
        }
        if (level <= 15) {
            EvDebug::Error(kTag, "Service pack level [%d] lower than SP16", level);
            text = servicePackText(level, 16);
            return kUnreachable;
        }
    }

    if (version <= 0x1000) {
        text = "Error: Version of foreign halvorn " + m_address + " is not acceptable for Halvorn Registration.";
        return kVersionRefused;
    }
    m_type.pull = true;
    m_type.push = version >= 0x1002;
    m_type.v9Messaging = version == 0x1001;
    m_type.targetReleaseId = version == 0x1002 ? static_cast<int>(version) - 4083 : -1;
    EvDebug::Debug(kTag,
                   "Halvorn registration type: Pull [%s], Push [%s], Target release id [%d], v9 style messaging [%s].",
                   yesNo(m_type.pull), yesNo(m_type.push), m_type.targetReleaseId, yesNo(m_type.v9Messaging));

    bool noData = false;
    m_network->Disconnect(kAttachSeconds, noData);
    reconnect();
    return 0;
}

int RemoteHandshake::exchange(const OstrandClientInfo& local, OstrandClientInfo& remote, std::string& text) {
    Farvik2::Fk2GetRemoteHJInfoReq request;
    request.setstring(Farvik2::Fk2GetRemoteHJInfoReqFields::userName, m_target.userName);
    request.setstring(Farvik2::Fk2GetRemoteHJInfoReqFields::password, m_target.storedPassword);
    auto* offered =
        request.getObjectAccessor<Farvik2::Fk2OQClientInfo>(true, Farvik2::Fk2GetRemoteHJInfoReqFields::clientInfo);
    offered->setstring(Farvik2::Fk2OQClientInfoFields::clientCaptureXml, local.capture);
    offered->setstring(Farvik2::Fk2OQClientInfoFields::sqlInstance, local.sqlInstance);
    offered->setstring(Farvik2::Fk2OQClientInfoFields::sqlAccessInfo, local.sqlAccess);
    if (m_target.metrics)
        offered->setstring(Farvik2::Fk2OQClientInfoFields::defaultProxyPort, std::to_string(m_target.defaultProxyPort));
    offered->setstring(Farvik2::Fk2OQClientInfoFields::registrationType,
                       std::to_string((m_type.pull ? 1 : 0) + (m_type.push ? 2 : 0)));

    std::unique_ptr<FkMessageBase> reply;
    if (send(request, m_type.v9Messaging, reply) != 0) return kUnreachable;

    if (reply->getTagID() == Farvik2::Fk2ErrorResp().getTagID()) {
        EvDebug::Error(kTag, "Error occurred to get Remote HJ GUID: [%s]",
                       std::string(reply->getstringByRef(Farvik2::Fk2ErrorRespFields::errorText)).c_str());
        return -1;
    }
    if (reply->getTagID() != Farvik2::Fk2GetRemoteHJInfoResp().getTagID()) return 0;
    const int status = static_cast<int>(reply->getint64(Farvik2::Fk2GetRemoteHJInfoRespFields::errorCode));
    if (status == kAuthentication) text = "Failed to authenticate remote halvorn. Invalid user name and password.";
    if (status != 0) {
        if (status != kAuthentication)
            EvDebug::Error(kTag,
                           "Failed to get ostrande client capture XML from remote machine [%s]. Check kzd.log on "
                           "remote halvorn for more details.",
                           m_address.c_str());
        return status;
    }
    const auto* info =
        reply->getObjectAccessor<Farvik2::Fk2OQClientInfo>(false, Farvik2::Fk2GetRemoteHJInfoRespFields::clientInfo);
    if (!info) return 0;
    const auto field = [&](const FkField& field) { return std::string(info->getstringByRef(field)); };
    remote.capture = field(Farvik2::Fk2OQClientInfoFields::clientCaptureXml);
    remote.sqlAccess = field(Farvik2::Fk2OQClientInfoFields::sqlAccessInfo);
    remote.guid = field(Farvik2::Fk2OQClientInfoFields::guid);
    remote.registrationType = field(Farvik2::Fk2OQClientInfoFields::registrationType);
    const std::string instance = field(Farvik2::Fk2OQClientInfoFields::sqlInstance);
    const size_t slash = instance.find('/');
    remote.sqlInstance = slash == std::string::npos ? instance : instance.substr(slash + 1);
    // The capture holds stored passwords: only its length is logged.
    EvDebug::DebugLvl(kTag, 6, "Remote halvorn [%s]: client capture XML of [%zu] characters, SQL instance [%s].",
                      m_address.c_str(), remote.capture.size(), remote.sqlInstance.c_str());
    return 0;
}

void RemoteHandshake::finishText(int status, const std::string& userName, std::string& text) {
    if (status == kNoRemoteRights) {
        EvDebug::Error(kTag, "Halvorn registration failed, Admin rights not present on remote halvorn.");
        EvEvent event;
        event << userName.c_str();
        text = event.evPrintf(Msg::UserMayNotAdministerTopologyGroups);
    }
    if (text.empty()) text = "Halvorn registration failed, Check logs for more details.";
}
