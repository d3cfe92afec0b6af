#include "platform/entity/services/DbRemoteExecUtil.h"

#include "platform/entity/rows/AccessNodeRows.h"
#include "platform/entity/rows/PatchRows.h"
#include "platform/settings/KZPlatformInfo.h"

#include <string>
#include <vector>

namespace {

constexpr uint32_t kNoRunClient = 0x80000404;

CYulError failure(const char* function, const std::string& text) {
    return CYulError(kNoRunClient, FXCodeLocation(__FILE__, function, __LINE__), text);
}

}  // namespace

bool DbRemoteExecUtil::IsCloudDBInstance(DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (PatchRows::currentProperty(m_clientId, kProxyProperty, rows, tran, &error) != 0 || rows.empty()) return false;
    const std::string value = rows[0][0].asText();
    m_proxyId = value.find_first_not_of("0123456789") == std::string::npos && !value.empty() && value.size() < 11
                    ? std::stoul(value)
                    : 0;
    return m_proxyId != 0;
}

CYulError DbRemoteExecUtil::Run(CKzNetwork&, const FkMessageBase& request, kzsRemoteExecuteResponseType& response,
                                int timeoutSeconds, bool& timedOut, DBtran* tran) {
    return runOn(m_clientId, request, response, timeoutSeconds, timedOut, tran);
}

CYulError DbRemoteExecUtil::RunOnProxy(unsigned long, CKzNetwork&, const FkMessageBase& request,
                                       kzsRemoteExecuteResponseType& response, int timeoutSeconds, bool& timedOut,
                                       DBtran* tran) {
    if (m_proxyId == 0 && !IsCloudDBInstance(tran))
        return failure("DbRemoteExecUtil::RunOnProxy",
                       "The client " + std::to_string(m_clientId) + " names no cloud database proxy");
    return runOn(m_proxyId, request, response, timeoutSeconds, timedOut, tran);
}

CYulError DbRemoteExecUtil::runOn(unsigned long clientId, const FkMessageBase& request,
                                  kzsRemoteExecuteResponseType& response, int timeoutSeconds, bool& timedOut,
                                  DBtran* tran) {
    timedOut = false;
    m_runClientId = clientId;
    std::vector<DbRow> rows;
    std::string error;
    if (AccessNodeRows::hostName(clientId, rows, tran, &error) != 0 || rows.empty() || rows[0][0].asText().empty())
        return failure("DbRemoteExecUtil::Run", "The client " + std::to_string(clientId) + " has no network host name");
    return CKzNetwork::ExecRemoteCmdAndWait(rows[0][0].asText(), request, KZPlatformInfo().getLocalMachineName(),
                                            response, timeoutSeconds, 0);
}
