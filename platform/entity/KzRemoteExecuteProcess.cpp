#include "platform/entity/KzRemoteExecuteProcess.h"

#include "platform/entity/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPlatformInfo.h"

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

int KzRemoteExecuteProcess::remoteExecuteTool(const std::string& requestXml) {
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
    CYulError sent =
        CKzNetwork::Exchange(host, kExecuteToolType, payload, kExecuteToolReplyType, body, m_timeoutSeconds);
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
