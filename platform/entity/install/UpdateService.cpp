// The update library's side towards the update service of a client machine,
// and the cache status of an update agent.

#include "catalogue/messages/Common.h"
#include "msg/UpdatePatches.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/rows/PatchRows.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPlatformInfo.h"

#include <memory>

namespace {

constexpr char kTag[] = "CKZPatchesUpdateDBServer";
namespace Operation = UpdatePatches::SoftwareCacheOperationFields;
namespace Response = UpdatePatches::GenericResponseFields;

// The network host name of the cache's client: by number, else by name.
std::string cacheHost(const SWCacheOperation& operation) {
    std::string host;
    if (operation.clientId > 0) {
        KZClient(static_cast<unsigned long>(operation.clientId)).getNetworkHostnameMangled(host, nullptr);
    } else if (!operation.clientName.empty()) {
        KZClient(operation.clientName, false, 0).getNetworkHostnameMangled(host, nullptr);
    }
    return host;
}

UpdatePatches::SoftwareCacheOperation operationMessage(const SWCacheOperation& operation) {
    UpdatePatches::SoftwareCacheOperation message;
    message.setint64(Operation::clientId, operation.clientId);
    message.setint64(Operation::operation, operation.operation);
    message.setstring(Operation::clientName, operation.clientName);
    message.setint64(Operation::option1, operation.option1 ? 1 : 0);
    message.setint64(Operation::option2, operation.option2 ? 1 : 0);
    message.setstring(Operation::cachePath, operation.cachePath);
    message.setObjectAccessor(Operation::credentials, operation.credentials);
    if (!operation.items.empty())
        message.setliststring(Operation::items,
                              std::vector<std::string>(operation.items.begin(), operation.items.end()));
    return message;
}

}  // namespace

CKZPatchesUpdateDBServer::CKZPatchesUpdateDBServer() = default;

CKZPatchesUpdateDBServer::CKZPatchesUpdateDBServer(const char* serverHostName, int, const char* clientHostName, int,
                                                   CKzNetwork* network, unsigned long, int, bool)
    : m_session(network) {
    attach(clientHostName ? clientHostName : "", serverHostName ? serverHostName : "");
}

CKZPatchesUpdateDBServer::~CKZPatchesUpdateDBServer() = default;

bool CKZPatchesUpdateDBServer::attach(const std::string& clientHostName, const std::string& requester) {
    if (!m_session) {
        m_ownSession = std::make_unique<CKzNetwork>();
        m_session = m_ownSession.get();
    }
    m_lastError.clear();
    if (clientHostName.empty()) {
        m_lastError = "The client has no network host name";
    } else if (CYulError attached =
                   m_session->Attach_RemoteService(clientHostName, kUpdateService, requester, kServiceSeconds, 0);
               attached.IsError()) {
        m_lastError = "The update service of [" + clientHostName + "] cannot be reached: " + attached.AsString();
    }
    if (!m_lastError.empty()) EvDebug::Error(kTag, "%s", m_lastError.c_str());
    return m_lastError.empty();
}

bool CKZPatchesUpdateDBServer::SendAndReceiveXMLMsg(FkMessageBase* request, UpdatePatches::GenericResponse* response) {
    if (!m_session || !m_session->isConnected()) {
        if (m_lastError.empty()) m_lastError = "No update service is attached";
        return false;
    }
    UpdatePatches::RegisterSubsystem();
    bool timedOut = false;
    if (CYulError sent = m_session->SendXMLMessage(*request, 0, kServiceSeconds, timedOut); sent.IsError()) {
        m_lastError = "The request could not be sent to the update service: " + sent.AsString();
        return false;
    }
    FkMessageBase* received = nullptr;
    CYulError answered = m_session->ReceiveXMLMessage(nullptr, &received, nullptr, 0, kServiceSeconds, timedOut);
    const std::unique_ptr<FkMessageBase> answer(received);
    if (answered.IsError()) {
        m_lastError = "The update service did not answer: " + answered.AsString();
        return false;
    }
    std::string text;
    if (answer->serialize(text, false) != 0 || response->unserialize(text) != 0) {
        m_lastError = "The update service's answer is no generic response";
        return false;
    }
    if (response->getint64(Response::errorCode) != 0) {
        m_lastError = "The update service refused the request: " + response->getstring(Response::errorString);
        return false;
    }
    return true;
}

bool CKZPatchesUpdateDBServer::PerformOperationOnSWAgentCache(SWCacheOperation& operation, std::string& errorText,
                                                              unsigned long& messageId) {
    const std::string host = cacheHost(operation);
    UpdatePatches::GenericResponse response;
    bool done = false;
    if (attach(host, KZPlatformInfo().getLocalMachineName())) {
        UpdatePatches::SoftwareCacheOperation message = operationMessage(operation);
        done = SendAndReceiveXMLMsg(&message, &response);
    }
    // A service that carried the operation out was reached, also when its
    // answer of success leaves its fields at 0 out.
    const bool answered = done || response.isSet(Response::errorCode.pos);
    messageId =
        answered ? static_cast<unsigned long>(response.getint64(Response::messageId)) : Msg::UpdateServiceNotReached;
    errorText = m_lastError;
    if (!done) EvDebug::Error(kTag, "Software cache operation [%d] failed: %s", operation.operation, errorText.c_str());
    return done;
}

int CKZPatchesUpdateDBServer::SetUpdateAgentCacheStatus(int clientId, int inSync, int packageStatus, bool setInSync,
                                                        bool setPackageStatus) {
    std::string error;
    const long status =
        PatchRows::setCacheStatus({clientId, inSync, packageStatus, setInSync, setPackageStatus}, &error);
    if (status != 0)
        EvDebug::Error(kTag, "The cache status of the update agent of client [%d] cannot be set: %s", clientId,
                       error.c_str());
    return static_cast<int>(status);
}
