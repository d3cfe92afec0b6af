// Hypervisor credential validation: the request goes as it came to an access
// node's remote library, which tries the account; its reply is the answer.
// The caller must be allowed to manage the instance the request names, else
// the access node's client, since the node runs the check.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Virtualization.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/security/EvSecurityMgr.h"
#include "platform/settings/KZGlobalParam.h"
#include "virtualization/MemberServers.h"
#include "virtualization/RemoteLibraryExchange.h"
#include "virtualization/VirtualizationHandlers.h"

#include <list>
#include <memory>
#include <string>

namespace {

constexpr const char* kTag = "ValidateVSCredentials";
// A message layer that cannot start answers this code, and the request is
// not decoded; a request that does not decode answers the next.
constexpr long kNotStarted = 101, kNotDecoded = 102;
constexpr auto kValidate = XmlFrame::generic(kTag)
                               .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem, KZGui::RegisterSubsystem)
                               .lines(kErrorLines)
                               .onInitializeFailure({kNotStarted, Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR})
                               .decodesOnCall()
                               .onDecodeFailure({kNotDecoded, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR});
constexpr long kHalvorn = 2;
constexpr int kAttachLimit = 120;
constexpr int kDefaultTimeoutMinutes = 5;
constexpr unsigned long kVirtualServerAgent = 106;
namespace R = App::ValidateVSCredentialsReqFields;

long failed(XmlCall& call, long code, const char* line, unsigned long message) {
    call.event.Error(kTag, "%s", line);
    call.fail(message);
    return code;
}

// Manage rights of a console caller on the instance, else on the access node's client.
bool mayValidate(XmlCall& call, unsigned long instanceId, unsigned long accessNode) {
    if (call.userId == 0) return true;
    EvSecurityMgr security(call.info ? static_cast<long long>(call.info->requestValue()) : 0);
    int allowed = 0;
    if (instanceId != 0) {
        unsigned long clientId = 0;
        ClientFromInstanceId().getClientId(instanceId, clientId, nullptr);
        allowed = security.canManageApplication(call.userId, kHalvorn, static_cast<long>(clientId), kVirtualServerAgent,
                                                static_cast<long>(instanceId), 0, 0);
    } else {
        allowed = security.canManageClient(call.userId, kHalvorn, static_cast<long>(accessNode));
    }
    if (allowed == 1) return true;
    call.text = security.getResponseString();
    call.event.Error(kTag, "User [%lu] may not validate credentials: %s", call.userId, call.text.c_str());
    return false;
}

}  // namespace

long VirtualizationHandlers::ValidateVSCredentials(MessageInfo* info, std::string& xml) {
    App::ValidateVSCredentialsReq request;
    const long result = runXmlFrame(kValidate, info, xml, &request, [&](XmlCall& call) -> long {
        if (long failed = call.decode()) return failed;
        const auto instanceId = static_cast<uint32_t>(request.getint64(R::instanceId));
        if (request.isSet(R::instanceId) && instanceId != 0) {
            if (!mayValidate(call, instanceId, 0)) return -1;
            if (!ValidateVSCredentialsForInstance(&request, xml))
                return failed(call, 105, "Failed to validate VS credentials.", Msg::CredentialsNotValidated);
            return 0;
        }
        const FkMessageBase* node = request.getObjectAccessor(false, R::accessNode);
        if (!node || !request.isSet(R::hostName))
            return failed(call, 103, "Insufficient input parameters.", Msg::NoAccessNodeOrHost);
        call.event.DebugLvl(kTag, 10, "recvd request for VCenter [%s].", request.getstringByRef(R::hostName).data());
        unsigned long accessNode = 0;
        if (node->isSet(KzEntities::ClientEntityFields::clientId)) {
            accessNode = static_cast<uint32_t>(node->getint64(KzEntities::ClientEntityFields::clientId));
        } else if (node->isSet(KzEntities::ClientEntityFields::clientName)) {
            KZClient(node->getstring(KzEntities::ClientEntityFields::clientName), false, false)
                .getClientId(accessNode, nullptr);
        } else {
            return failed(call, 104, "Insufficient input parameters. Proxy client id and name are not specified.",
                          Msg::NoAccessNodeOrHost);
        }
        if (!mayValidate(call, 0, accessNode)) return -1;
        if (!ValidateVSCredentialsWorker(accessNode, &request, xml))
            return failed(call, 105, "Failed to validate VS credentials.", Msg::CredentialsNotValidated);
        return 0;
    });
    EvDebug::DebugLvl(kTag, 10, "serialized xml [%s]", xml.c_str());
    return result;
}

bool VirtualizationHandlers::ValidateVSCredentialsForInstance(App::ValidateVSCredentialsReq* request,
                                                              std::string& xml) {
    const char* tag = "ValidateVSCredentialsForInstance";
    unsigned long instanceId = static_cast<uint32_t>(request->getint64(R::instanceId));
    std::list<unsigned long> nodes;
    if (!getPhysicalClientIds(instanceId, nodes) || nodes.empty()) {
        EvDebug::DebugLvl(tag, 1, "No Physical clients associated with the Pseudo instance:[%lu]", instanceId);
        return false;
    }
    bool answered = false;
    for (unsigned long node : nodes) {
        if (ValidateVSCredentialsWorker(node, request, xml))
            answered = true;
        else
            EvDebug::DebugLvl(tag, 1, "Failed to Validate using proxy clientId[%lu].", node);
    }
    if (!answered) EvDebug::Error(tag, "Failed to validate VS credentials for instance[%lu].", instanceId);
    return answered;
}

bool VirtualizationHandlers::ValidateVSCredentialsWorker(unsigned long accessNode,
                                                         App::ValidateVSCredentialsReq* request, std::string& xml) {
    const char* tag = "ValidateVSCredentialsWorker";
    int minutes = kDefaultTimeoutMinutes;
    if (KZGlobalParam().get(VS_CREDENTIAL_VALIDATION_TIMEOUT, minutes) != 0 || minutes <= 0) {
        minutes = kDefaultTimeoutMinutes;
        EvDebug::DebugLvl(tag, 3, "%s", "Could not get timeout value, using default.");
    }
    CKzNetwork session;
    if (!AttemptSessionAttach_VirtualServer(session, static_cast<unsigned int>(accessNode), kAttachLimit)) return false;
    const RemoteLibraryTexts texts{tag, "Failed to send message to host [%s] Error [%s]",
                                   "Failed to receive message from host [%s] Error [%s]"};
    std::unique_ptr<FkMessageBase> reply = exchangeWithRemoteLibrary(session, texts, *request, minutes * 60);
    std::string text;
    if (!reply || reply->serializeUTF8(text, false) != 0) return false;
    xml = text;
    return true;
}
