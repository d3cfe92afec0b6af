// The checks before a media server's retirement: whether it may be deleted,
// and the reconstruction jobs that still work on the sub-stores it keeps.

#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "platform/entity/media/MediaServerRetirementRecords.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace records = MediaServerRetirementRecords;

constexpr int kCheckFailed = 259;
constexpr unsigned long kCheckFailedMessage = 0x3E00003E;

template <class Numbers>
std::string commaList(const Numbers& numbers) {
    std::string text;
    for (auto number : numbers) text += std::to_string(number) + ",";
    if (!text.empty()) text.pop_back();
    return text;
}

std::tuple<int, std::string> refusal(EvEvent& event, int code, unsigned long messageId) {
    return {code, event.evPrintf(messageId)};
}

std::tuple<int, std::string> jobsRunning(EvEvent& event, int code, const std::vector<int>& jobs,
                                         const std::string& name) {
    event << commaList(jobs).c_str() << name.c_str();
    return refusal(event, code, static_cast<unsigned long>(code));
}

}  // namespace

std::string EntityDeletionHandlers::getCommaSeparatedListFromSet(std::set<long> values) { return commaList(values); }

std::tuple<int, std::string> EntityDeletionHandlers::canDeleteBZ(int bzClientId, std::string bzName) {
    constexpr const char* kTag = "canDeleteBZ";
    EvEvent event;
    bool inPool = true;
    if (records::isHostPartOfGluster(bzClientId, inPool) != 0) {
        EvDebug::Error(kTag, "Failed to check Brankel[%s] is part of Gluster or not.", bzName.c_str());
        return refusal(event, kCheckFailed, kCheckFailedMessage);
    }
    if (inPool) {
        EvDebug::Error(kTag, "Brankel[%s] is still part of an brastow storage-pool.", bzName.c_str());
        return refusal(event, Msg::MediaServerInBrastowPool, Msg::MediaServerInBrastowPool);
    }
    // The job checks in their order: what runs on the media server, and the lines of a failed read and of jobs found.
    struct JobCheck {
        std::function<bool(std::vector<int>&)> fetch;
        std::string failedLine;
        const char* runningLine;
        int code;
    };
    const JobCheck checks[] = {
        {[&](std::vector<int>& jobs) { return records::mountPathMoveJobsOnHost(bzClientId, jobs) == 0; },
         "Failed to fetch running MP Move on Brankel[" + std::to_string(bzClientId) + "]",
         "There are running MP Move jobs[%s] on BZ[%s]", Msg::MountPathMoveJobsRunning},
        {[&](std::vector<int>& jobs) { return records::partitionMoveJobsOnHost(bzClientId, jobs) == 0; },
         "Failed to fetch running DDB Move on Brankel[" + bzName + "]",
         "There are running Move Partiton jobs[%s] on BZ[%s]", Msg::PartitionMoveJobsRunning},
        {[&](std::vector<int>& jobs) { return getDDReconJobListProcessingByAnBZ(bzClientId, jobs); },
         "Failed to fetch running DDB Recon on Brankel[" + bzName + "]",
         "There are running DDB Recon jobs[%s] on BZ[%s]", Msg::DeduplicationReconstructionJobsRunning},
    };
    for (const JobCheck& check : checks) {
        std::vector<int> jobs;
        if (!check.fetch(jobs)) {
            EvDebug::Error(kTag, "%s", check.failedLine.c_str());
            return refusal(event, kCheckFailed, kCheckFailedMessage);
        }
        if (!jobs.empty()) {
            EvDebug::Error(kTag, check.runningLine, commaList(jobs).c_str(), bzName.c_str());
            return jobsRunning(event, check.code, jobs, bzName);
        }
    }
    return {0, std::string()};
}

bool EntityDeletionHandlers::getDDReconJobListProcessingByAnBZ(int hostClientId, std::vector<int>& jobIds) {
    constexpr const char* kTag = "getDDReconJobListProcessingByAnBZ";
    jobIds.clear();
    std::vector<int> hosted;
    if (records::corruptedSubStoresOfHost(hostClientId, hosted) != 0) {
        EvDebug::Debug(kTag, "Failed to fetch SubStore List for hostId[%d]", hostClientId);
        return false;
    }
    if (hosted.empty()) return true;
    const std::set<int> hostedSet(hosted.begin(), hosted.end());
    std::vector<int> reconstructions;
    if (records::reconstructionJobs(reconstructions) != 0) return false;
    for (int jobId : reconstructions) {
        std::vector<int> subStores;
        if (records::corruptedSubStoresOfJob(jobId, subStores) != 0) {
            EvDebug::Debug(kTag, "Failed to get corrupted SubStore List for DDB Recon job[%d]", jobId);
            return false;
        }
        const bool works =
            std::any_of(subStores.begin(), subStores.end(), [&](int id) { return hostedSet.count(id) != 0; });
        if (works && std::find(jobIds.begin(), jobIds.end(), jobId) == jobIds.end()) jobIds.push_back(jobId);
    }
    return true;
}
