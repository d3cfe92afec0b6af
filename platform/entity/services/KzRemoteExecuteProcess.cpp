#include "platform/entity/services/KzRemoteExecuteProcess.h"

#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPlatformInfo.h"

#include <openssl/crypto.h>

#include <utility>

namespace {

constexpr const char* kTag = "KzRemoteExecuteProcess::remoteExecuteTool";
// A client that answers with something other than a status.
constexpr int kNoStatus = 13;

}  // namespace

KzRemoteExecuteProcess::KzRemoteExecuteProcess(unsigned long clientId, std::string executable, std::string arguments,
                                               std::string programPath, bool wait, int timeoutSeconds)
    : m_clientId(clientId),
      m_executable(std::move(executable)),
      m_arguments(std::move(arguments)),
      m_programPath(std::move(programPath)),
      m_wait(wait),
      m_timeoutSeconds(timeoutSeconds) {}

void KzRemoteExecuteProcess::setScriptType(int type) {
    m_hasScript = true;
    m_scriptType = type;
}

void KzRemoteExecuteProcess::setScript(const std::string& script) {
    m_hasScript = true;
    m_script = script;
}

void KzRemoteExecuteProcess::setUserImpersonation(const std::string& userName, const FkProtectedText& password) {
    m_impersonates = true;
    m_userName = userName;
    m_password = password;
}

void KzRemoteExecuteProcess::setRequireAuthentication(bool required) { m_requireAuthentication = required; }

std::string KzRemoteExecuteProcess::commandRequest() const {
    namespace Command = App::ExecuteCommandReqFields;
    App::ExecuteCommandReq request;
    KzEntities::ClientEntity client;
    client.setint64(KzEntities::ClientEntityFields::clientId, static_cast<int64_t>(m_clientId));
    request.setObjectAccessor(Command::client, client);
    request.setstring(Command::programPath, m_programPath);
    request.setstring(Command::executable, m_executable);
    request.setstring(Command::arguments, m_arguments);
    request.setint64(Command::wait, m_wait ? 1 : 0);
    request.setint64(Command::timeout, m_timeoutSeconds);
    if (m_hasScript) {
        request.setint64(Command::scriptType, m_scriptType);
        request.setstring(Command::script, m_script);
    }
    if (m_impersonates) {
        Common::UserPassword account;
        account.setstring(Common::UserPasswordFields::userName, m_userName);
        account.setpstringobject(Common::UserPasswordFields::password, m_password);
        request.setObjectAccessor(Command::credentials, account);
    }
    request.setint64(Command::requireAuthentication, m_requireAuthentication ? 1 : 0);
    std::string xml;
    request.serialize(xml, true);
    return xml;
}

int KzRemoteExecuteProcess::remoteExecuteTool(std::string& reply) {
    std::string request = commandRequest();
    int status = remoteExecuteRequest(request);
    OPENSSL_cleanse(request.data(), request.size());
    App::ExecuteToolResp result;
    if (status == 0 && result.unserialize(m_result) == 0) {
        reply = m_result;
        return 0;
    }
    if (status == 0) {
        status = kNoStatus;
        m_error = "the client's answer for " + m_executable + " is not a tool result";
    }
    App::ExecuteToolResp failure;
    failure.setint64(App::ExecuteToolRespFields::errorCode, status);
    failure.setstring(App::ExecuteToolRespFields::errorText, m_error);
    failure.serialize(reply, true);
    return status;
}

int KzRemoteExecuteProcess::remoteExecuteRequest(const std::string& requestXml) {
    m_error.clear();
    m_result.clear();
    KZClient client(m_clientId);
    std::string host;
    if (int rc = client.getNetworkHostnameMangled(host)) {
        m_error = client.getErrorString(rc);
        return rc;
    }
    std::string payload = KZPlatformInfo().getLocalMachineName();
    payload.push_back('\0');
    payload += requestXml;
    EvDebug::DebugLvl(kTag, 5, "Starting [%s] in [%s] on client [%lu], wait [%d]", m_executable.c_str(),
                      m_programPath.c_str(), m_clientId, m_wait ? 1 : 0);
    std::string body;
    CYulError sent = CKzNetwork::Exchange(host, kExecuteToolType, payload, kExecuteToolReplyType, body,
                                          m_timeoutSeconds > 0 ? m_timeoutSeconds : kDefaultTimeoutSeconds);
    OPENSSL_cleanse(payload.data(), payload.size());
    if (sent.IsError()) {
        m_error = sent.AsString();
        return static_cast<int>(sent.GetErrorCode());
    }
    if (body.size() < 4) {
        m_error = "the client sent no status for " + m_executable;
        return kNoStatus;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
    int status = static_cast<int>(static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
                                  static_cast<uint32_t>(bytes[2]) << 8 | bytes[3]);
    m_result.assign(body, 4, std::string::npos);
    if (status != 0) m_error = m_result;
    return status;
}
