#pragma once
// Job control of the job manager: a request names jobs and an operation and
// is queued for the job manager as rows of JMJobControlRequest, one per job,
// under one request id. Reached only on the central server's host.

#include <string>
#include <vector>

class KZJobCtrlGUIAPI {
public:
    static constexpr int kStop = 1;

    // True when `hostName` is the central server's host, whose job manager
    // takes the requests.
    bool init(const std::string& hostName);
    void add(long jobId) { m_jobIds.push_back(jobId); }
    void setUserEntredFailureReason(const std::string& reason) { m_reason = reason; }
    // Submits a stop of the added jobs; true when it was queued.
    bool stop(int option);

private:
    bool m_connected = false;
    std::vector<long> m_jobIds;
    std::string m_reason;
};
