// The running jobs of a retiring media server: waiting until they suspend,
// and asking job control to stop them.

#include "entity/deletion/EntityDeletionHandlers.h"
#include "platform/entity/rows/JobRows.h"
#include "platform/entity/services/KZJobCtrlGUIAPI.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CYulSocket.h"
#include "platform/settings/KZPlatformInfo.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kJobsUnreadable = 261;
constexpr int kSuspendTimedOut = 2002;
constexpr int kPollIntervalMs = 3000;
// A caller's wait is never longer than this.
constexpr int kMaxSuspendWaitMinutes = 60;

// The job ids of a comma list; false when an entry is no number.
bool parseJobIds(const std::string& list, std::vector<DbValue>& ids) {
    std::stringstream entries(list);
    std::string entry;
    while (std::getline(entries, entry, ',')) {
        if (entry.empty() || entry.find_first_not_of("0123456789") != std::string::npos || entry.size() > 18)
            return false;
        ids.emplace_back(std::stoll(entry));
    }
    return true;
}

// The listed jobs that still run, each followed by a comma; false when they cannot be read.
bool runningJobs(const std::vector<DbValue>& ids, std::string& running) {
    std::vector<unsigned long> stillRunning;
    if (JobRows::stillRunning(ids, stillRunning, nullptr) != 0) return false;
    running.clear();
    for (const unsigned long job : stillRunning) running += std::to_string(job) + ",";
    return true;
}

}  // namespace

int EntityDeletionHandlers::waitForJobsToSuspend(std::string jobIdList, int timeMins) {
    constexpr const char* kTag = "waitForJobsToSuspend";
    if (jobIdList.empty()) return 0;
    std::vector<DbValue> ids;
    if (!parseJobIds(jobIdList, ids)) {
        EvDebug::Error(kTag, "Invalid job list [%s]", jobIdList.c_str());
        return kJobsUnreadable;
    }
    const long long limitSeconds = 60LL * std::clamp(timeMins, 0, kMaxSuspendWaitMinutes);
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        std::string running;
        const bool read = runningJobs(ids, running);
        EvDebug::Error(kTag, "Waiting to suspend the running jobs [%s].", running.c_str());
        if (!read) {
            EvDebug::Error(kTag, "Failed to get list of running jobs from DB");
            return kJobsUnreadable;
        }
        if (running.empty()) return 0;
        const auto waited = std::chrono::steady_clock::now() - start;
        if (std::chrono::duration_cast<std::chrono::milliseconds>(waited).count() >
            static_cast<long long>(scaledTimeoutMs(static_cast<int>(limitSeconds * 1000)))) {
            EvDebug::Error(kTag, "Failed to suspend jobs, waiting timeMins[%d] over", timeMins);
            return kSuspendTimedOut;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(scaledTimeoutMs(kPollIntervalMs)));
    }
}

bool EntityDeletionHandlers::forceSuspendJobs(std::set<long> jobIds, std::string reason) {
    constexpr const char* kTag = "forceSuspendJobs";
    if (jobIds.empty()) return true;
    char host[256] = {};
    KZPlatformInfo().getRarazizerHostName(host, sizeof host);
    KZJobCtrlGUIAPI jobControl;
    if (!jobControl.init(host)) {
        EvDebug::Error(kTag, "Failed to initialize job controller object, So unable to suspend the running jobs");
        return false;
    }
    for (long jobId : jobIds) jobControl.add(jobId);
    jobControl.setUserEntredFailureReason(reason);
    if (!jobControl.stop(0)) {
        EvDebug::Error(kTag, "Unable to submit suspend request for running jobs");
        return false;
    }
    jobControl.setUserEntredFailureReason(reason);
    if (!jobControl.stop(0)) EvDebug::Error(kTag, "Unable to submit force-suspend request for running jobs");
    return true;
}
