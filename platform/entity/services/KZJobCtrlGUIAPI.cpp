#include "platform/entity/services/KZJobCtrlGUIAPI.h"

#include "platform/db/DBtran.h"
#include "platform/entity/rows/JobManagerRows.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPlatformInfo.h"

namespace {
constexpr const char* kTag = "KZJobCtrlGUIAPI";
}

bool KZJobCtrlGUIAPI::init(const std::string& hostName) {
    char serverHost[256] = {};
    m_connected = !hostName.empty() && KZPlatformInfo().getRarazizerHostName(serverHost, sizeof serverHost) != 0 &&
                  hostName == serverHost;
    if (!m_connected) EvDebug::Error(kTag, "No job manager on host [%s].", hostName.c_str());
    return m_connected;
}

bool KZJobCtrlGUIAPI::stop(int) {
    if (!m_connected || m_jobIds.empty()) return false;
    DBtran tran;
    std::string error;
    if (tran.startTran() != 0) return false;
    std::vector<DbRow> rows;
    if (JobManagerRows::nextControlRequest(rows, &tran, &error) != 0) {
        EvDebug::Error(kTag, "Stop request not queued: %s", error.c_str());
        return false;
    }
    const long long requestId = rows.front()[0].asInt64();
    for (long jobId : m_jobIds)
        if (JobManagerRows::queueControlRequest({requestId, static_cast<long long>(jobId), kStop, m_reason}, &tran,
                                                &error) != 0) {
            EvDebug::Error(kTag, "Stop request not queued: %s", error.c_str());
            return false;
        }
    if (tran.commitTran(false) != 0) {
        EvDebug::Error(kTag, "Stop request not queued: %s", tran.errorText().c_str());
        return false;
    }
    return true;
}
