// The running jobs of a deleted company's client group stopped with one
// job-manager request.

#include "msg/App.h"
#include "msg/JobManager.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "security/CompanyCleanup.h"
#include "security/CompanyCleanupStage.h"

namespace {

constexpr const char* kTag = "StopRunningJobs";
constexpr int kKillJobs = 5;
constexpr int kJobsOfEntities = 3;
constexpr const char* kReason = "Deleting jobs as company is deleted";
constexpr int kActingUser = 1;

JobManager::PerformMultiCellJobOpReq stopRequest(int groupId) {
    namespace F = JobManager::PerformMultiCellJobOpReqFields;
    JobManager::PerformMultiCellJobOpReq request;
    CompanyCleanup::setRequestHeader(request, kActingUser, false);
    request.setint64(F::operationType, kKillJobs);
    request.getObjectAccessor<JobManager::JobFilter>(true, F::jobFilter)
        ->setint64(JobManager::JobFilterFields::jobs, kJobsOfEntities);
    request.setstring(F::message, kReason);
    KzEntities::GenericEntity group;
    group.setint64(KzEntities::GenericEntityFields::clientGroupId, groupId);
    group.setint64(KzEntities::GenericEntityFields::changedEntityType,
                   static_cast<int>(CompanyCleanup::EntityType::ClientGroup));
    request.getObjectAccessor<App::Associations>(true, F::associations)
        ->getlistobject<KzEntities::GenericEntity>(App::AssociationsFields::entities, true)
        ->push_back(group);
    return request;
}

}  // namespace

bool StopRunningJobs(int groupId, int companyId) {
    if (groupId < 1) {
        EvDebug::Error(kTag, "Invalid company group id [%d] company [%d]. Not stopping the running jobs", groupId,
                       companyId);
        return false;
    }
    CompanyCleanup::SubRequest sent = CompanyCleanup::sendRequest(kActingUser, stopRequest(groupId));
    if (sent.result != 0) {
        EvDebug::Error(kTag, "Failure in stopping company running jobs. company [%d] group id [%d] Error [%s]  ",
                       companyId, groupId, sent.errorText.c_str());
        return false;
    }
    JobManager::PerformMultiCellJobOpResp reply;
    long code = 1;
    std::string text = "The reply could not be read.";
    if (reply.unserialize(sent.reply) == 0)
        if (const auto* response = reply.getObjectAccessor<JobManager::Record147>(
                false, JobManager::PerformMultiCellJobOpRespFields::response)) {
            code = response->getint64(JobManager::Record147Fields::errorCode);
            text = response->getstring(JobManager::Record147Fields::errorMessage);
        }
    if (code < 1) {
        EvDebug::DebugLvl(kTag, 1, "Successfully stopped company running jobs for company [%d] group id [%d]",
                          companyId, groupId);
        return true;
    }
    EvDebug::Error(kTag, "Failed to stop the running jobs for company [%d] group id [%d] error [%s] error code [%d]",
                   companyId, groupId, text.c_str(), static_cast<int>(code));
    return false;
}
