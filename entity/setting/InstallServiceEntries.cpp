// The entries the install service calls without an envelope: the setup of a
// client being installed, processed here, and the move of a client's
// registration to another central server.

#include "catalogue/messages/Common.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "msg/App.h"
#include "msg/KZInstallManager.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/InstallManagerService.h"

#include <memory>
#include <string>

namespace {

constexpr const char* kSetupTag = "EvAppMgr::onMsgProcessClientSetup";
constexpr const char* kReRegisterTag = "EvAppMgr::onMsgReRegisterClient";
constexpr long kLocalHalvorn = 2;
constexpr unsigned long kServerClient = 2;

// The central server's host name in the setup, read from its own client when
// the setup names none; 0, else the client's code with `text` set.
long fillServerHostName(KZInstallManager::ClientSetup& setup, std::string& text) {
    auto* info = setup.getObjectAccessor<KZInstallManager::OQClientInfo>(
        true, KZInstallManager::ClientSetupFields::oqClientInfo);
    auto* client =
        info->getObjectAccessor<KzEntities::ClientEntity>(true, KZInstallManager::OQClientInfoFields::client);
    if (!client->getstring(KzEntities::ClientEntityFields::hostName).empty()) return 0;
    KZClient server(kServerClient);
    std::string hostName;
    if (const int status = server.getNetworkHostname(hostName, nullptr)) {
        EvDebug::Error(kSetupTag, "Failed tol get OQ host name: %s", server.getErrorString(status).c_str());
        text = "OQ info is missing from the input XML";
        return status;
    }
    client->setstring(KzEntities::ClientEntityFields::hostName, hostName);
    return 0;
}

}  // namespace

long EntitySettingHandlers::onMsgProcessClientSetup(std::string& xml) {
    TMMsg::ProcessClientSetupMsg request;
    std::unique_ptr<KZInstallManager::ClientSetup> reply;
    std::string text;
    long result = 0;
    if (const int code = request.unserialize(xml)) {
        EvDebug::Error(kSetupTag, "Failed to unserialize XML string [%s] with error [%d].", xml.c_str(), code);
        text = "Failed to unserialize XML string";
        result = code;
    } else if (auto* setup = request.getObjectAccessor<KZInstallManager::ClientSetup>(
                   false, TMMsg::ProcessClientSetupMsgFields::setup);
               !setup) {
        EvDebug::Error(kSetupTag, "Client info is missing from the input XML [%s].", xml.c_str());
        text = "Client info is missing from the input XML";
        result = Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR;
    } else if (!(result = fillServerHostName(*setup, text))) {
        KZInstallManager::ClientSetup* handedBack = nullptr;
        result = ProcessClientSetupRequestOnOQ(setup, &handedBack);
        reply.reset(handedBack);
    }
    if (!reply) {
        reply = std::make_unique<KZInstallManager::ClientSetup>();
        auto* error =
            reply->getObjectAccessor<KZInstallManager::SIMError>(true, KZInstallManager::ClientSetupFields::simError);
        error->setint64(KZInstallManager::SIMErrorFields::errorCode, result);
        error->setstring(KZInstallManager::SIMErrorFields::errorText, text);
    }
    if (const int code = reply->serialize(xml, true)) {
        EvDebug::Error(kSetupTag, "ErrorCode [%d] returned from ClientSetup::serialize.", code);
        xml.clear();
    }
    return result;
}

long EntitySettingHandlers::onMsgReRegisterClient(unsigned long userId, unsigned long value, std::string& xml) {
    namespace Req = App::ReRegisterClientReqFields;
    App::ReRegisterClientReq request;
    std::string text;
    long result = 0;
    if (const int code = request.unserialize(xml)) {
        EvDebug::Error(kReRegisterTag, "Failed to unserialize XML string [%s] with error [%d].", xml.c_str(), code);
        text = "Failed to unserialize XML string";
        result = code;
    } else if (request.getint64(Req::newOqId) == 0) {
        text = "New OQ info is missing from the input XML";
        result = -1;
    } else if (request.getint64(Req::clientId) == 0) {
        text = "Invalid input: no client is provided";
        result = -1;
    } else if (userId == 0) {
        text = "Invalid input: no user is provided";
        result = -1;
    } else if (EvSecurityCheck(0).canManageRarazize(userId, kLocalHalvorn) != 1) {
        text = "user [" + std::to_string(userId) + "] doesn't have admin capability";
        result = -1;
    } else if ((result = RegisterClientToNewHJ(userId, value, static_cast<uint64_t>(request.getint64(Req::clientId)),
                                               static_cast<uint64_t>(request.getint64(Req::newOqId)), xml, text))) {
        EvDebug::Error("onMsgReRegisterClient", "Failed to re-register client: %s.", text.c_str());
    }
    App::GenericEntityResponse response;
    response.setint64(App::GenericEntityResponseFields::errorCode, result);
    response.setstring(App::GenericEntityResponseFields::errorString, text);
    xml.clear();
    if (const int code = response.serialize(xml, false)) {
        EvDebug::Error(kReRegisterTag, "ErrorCode [%d] returned from GenericEntityResponse::serialize.", code);
        xml.clear();
        return code;
    }
    return 0;
}
