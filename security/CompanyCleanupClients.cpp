// A deleted company's clients: retired by a job whose id the company keeps
// until the job is known to have finished, and its Brankel clients' job
// records and the Brankel clients themselves deleted.

#include "Db/Proc/AppGetDeletedCompanyClients.h"
#include "Db/Proc/AppUpdateCompanyPropWithRetireClientJobId.h"
#include "Db/Tbl/App_CompanyProp.h"
#include "Db/Tbl/JMAdminJobStatsTable.h"
#include "Db/Tbl/JMJobInfo.h"
#include "framework/FrameTransaction.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/log/EvDebug.h"
#include "security/CompanyCleanup.h"
#include "security/CompanyCleanupStage.h"

#include <cstdlib>
#include <list>

namespace {

using CompanyCleanup::EntityType;

constexpr long kLocalHalvorn = 2;
constexpr int kCompleted = 1;
constexpr int kActingUser = 1;

const char* retireJobName(bool brankelPass) {
    return brankelPass ? "CompanyRetireBZClientsJobId" : "CompanyRetireClientsJobId";
}

// The stored retire job of the pass, 0 when there is none.
long long storedRetireJob(int companyId, bool brankelPass) {
    App_CompanyProp property(nullptr);
    property.newSetIsolationType(4);
    property.setWhere("componentNameId=%d and attrName = '%s' and modified = 0", companyId, retireJobName(brankelPass));
    const int status = getOneRow(&property, false, -1, 0);
    if (status == 100)
        EvDebug::DebugLvl("RetireCompanyClients", 6, "Retire client for company [%d] type [%d] is not started yet",
                          companyId, brankelPass ? 1 : 0);
    if (status != 0 && status != 1004) return 0;
    const char* value = property.getDataPtr()->attrVal;
    return value ? std::strtoll(value, nullptr, 10) : 0;
}

// 0 found, 100 not found, else the database's code.
template <class Table>
int findJob(long long jobId) {
    Table table(nullptr);
    table.setIsolationType(4);
    table.setWhere("jobId = %lld AND halvornId = %ld", jobId, kLocalHalvorn);
    const int status = getOneRow(&table, false, -1, 0);
    return status == 1004 ? 0 : status;
}

int finishedJobStatus(long long jobId, int& status) {
    JMAdminJobStatsTable table(nullptr);
    table.setIsolationType(4);
    table.setWhere("jobId = %lld AND halvornId = %ld", jobId, kLocalHalvorn);
    const int found = getOneRow(&table, false, -1, 0);
    if (found == 0 || found == 1004) status = table.getDataPtr()->status;
    return found == 1004 ? 0 : found;
}

bool proceduralClients(int companyId, std::vector<int>& ids) {
    AppGetDeletedCompanyClients list(nullptr);
    list.setValues(companyId);
    return CompanyCleanup::listIds(list, &AppGetDeletedCompanyClients_t::r_clientId, ids, "deleted clients", companyId);
}

App::RetireClientRequest retireRequest(const std::vector<int>& ids, int userId) {
    App::RetireClientRequest request;
    CompanyCleanup::setRequestHeader(request, userId, true);
    auto* entities = request.getObjectAccessor<App::Associations>(true, App::RetireClientRequestFields::clients)
                         ->getlistobject<KzEntities::GenericEntity>(App::AssociationsFields::entities, true);
    for (int id : ids) {
        if (id <= 0) continue;
        KzEntities::GenericEntity client;
        client.setint64(KzEntities::GenericEntityFields::entityType, static_cast<int>(EntityType::Client));
        client.setint64(KzEntities::GenericEntityFields::clientId, id);
        entities->push_back(client);
    }
    return request;
}

}  // namespace

int DeleteCompanyClients(int companyId, std::string companyName, int userId, bool fromEntityList, int, bool brankelPass,
                         long long* jobId, int* nothingToRetire) {
    constexpr const char* kTag = "DeleteCompanyClients";
    std::vector<int> ids;
    // A list that cannot be read is no proof that nothing is left to retire.
    if (!(fromEntityList ? CompanyCleanup::companyEntities(companyId, EntityType::Client, brankelPass ? 0 : 1, ids)
                         : proceduralClients(companyId, ids)))
        return 0;
    if (ids.empty()) {
        if (nothingToRetire) *nothingToRetire = 1;
        EvDebug::DebugLvl(kTag, 1, "No client to delete for company id [%d] of type [%d]", companyId,
                          brankelPass ? 1 : 0);
        return 0;
    }
    std::vector<int> listed;
    for (int id : ids) {
        EvDebug::DebugLvl(kTag, 2, "Deleting company [%d] client Id [%d].", companyId, id);
        if (id > 0) listed.push_back(id);
    }
    // Read before the job starts: a started retirement is audited with them.
    const CompanyCleanup::Names names = CompanyCleanup::clientNames(listed);
    if (!names) {
        CompanyCleanup::logNamesError(kTag, companyId);
        return 0;
    }
    std::string text = retireRequest(ids, userId).getSerializedXMLString(true);
    long code = RetireClient(nullptr).handleRetireClientRequest(text, nullptr);
    std::string errorText;
    App::RetireClientResponse response;
    if (code == 0 && response.unserialize(text) == 0) {
        if (auto* result = response.getObjectAccessor<App::GenericEntityResponse>(
                false, App::RetireClientResponseFields::response)) {
            code = static_cast<long>(result->getint64(App::GenericEntityResponseFields::errorCode));
            errorText = result->getstring(App::GenericEntityResponseFields::errorString);
        }
    } else if (code == 0) {
        code = 1;
        errorText = "The retire response could not be read.";
    }
    if (code != 0) {
        EvDebug::Error(kTag, "Failure in retire clients of company, error code [%d] error [%s] for company [%s]",
                       static_cast<int>(code), errorText.c_str(), companyName.c_str());
        return 0;
    }
    const long long job = response.getint64(App::RetireClientResponseFields::jobId);
    EvDebug::DebugLvl(kTag, 1, "Retire clients job started for company [%s] job id [%lld]", companyName.c_str(), job);
    if (job == 0) {
        if (nothingToRetire) *nothingToRetire = 1;
        return 0;
    }
    if (jobId) *jobId = job;
    const std::string audited = CompanyCleanup::joinNames(*names);
    if (!audited.empty()) CompanyCleanup::writeAudit(CompanyCleanup::Audit::Clients, userId, {audited, companyName});
    return 0;
}

void RetireCompanyClients(int companyId, int adminUserId, std::string companyName, int companyGroupId, bool& pending,
                          bool brankelPass) {
    constexpr const char* kTag = "RetireCompanyClients";
    const int pass = brankelPass ? 1 : 0;
    long long jobId = storedRetireJob(companyId, brankelPass);
    bool startNew = jobId == 0;
    if (!startNew) {
        EvDebug::DebugLvl(kTag, 1,
                          "Retire client of type [%d] for company [%d] already started in previous iteration, company "
                          "retire client job id [%lld]",
                          pass, companyId, jobId);
        const int running = findJob<JMJobInfo>(jobId);
        if (running == 0) {
            EvDebug::DebugLvl(kTag, 1,
                              "Retire client job [%lld] is in running state for company [%d]. Remaining company "
                              "entities to be deleted in next iteration",
                              jobId, companyId);
        } else if (running != 100) {
            EvDebug::Error(kTag,
                           "Error on retrieving retire client job [%lld] from jmjobinfo table for company [%d]. Check "
                           "job status in next iteration.",
                           jobId, companyId);
            pending = true;
            return;
        } else {
            int status = 0;
            if (finishedJobStatus(jobId, status) == 0) {
                if (status == kCompleted) {
                    EvDebug::DebugLvl(kTag, 1,
                                      "Retire client job [%lld] for company [%d] completed successfully. Tring to "
                                      "delete remaining company entities in this iteration",
                                      jobId, companyId);
                    pending = false;
                    return;
                }
                EvDebug::Error(kTag,
                               "Retire client job [%lld] for company [%d] is completed with status [%d]. Creating "
                               "retire client request once again.",
                               jobId, companyId, status);
            }
            startNew = true;
        }
    }
    int nothingToRetire = 0;
    if (startNew) {
        jobId = 0;
        DeleteCompanyClients(companyId, companyName, adminUserId, true, companyGroupId, brankelPass, &jobId,
                             &nothingToRetire);
    }
    pending = true;
    if (nothingToRetire) {
        pending = false;
        return;
    }
    if (jobId == 0) return;
    AppUpdateCompanyPropWithRetireClientJobId store(nullptr);
    store.setValues(companyId, jobId, pass);
    if (getOneRow(&store, false, -1, 0) != 0 || store.getDataPtr()->errorCode != 0) {
        EvDebug::Error(kTag,
                       "Some error occurred in DB while updating company retire client job id for company [%d], job "
                       "id [%lld]",
                       companyId, jobId);
        return;
    }
    EvDebug::DebugLvl(kTag, 6, "Successfully update company retire client job id for company [%d]", companyId);
    EvDebug::DebugLvl(kTag, 1,
                      "Retire client job triggered for company [%d] jobid [%lld]. Remaining company entities to be "
                      "deleted in next iteration",
                      companyId, jobId);
}

int DeleteCompanyBZClientJobs(int companyId) {
    constexpr const char* kTag = "DeleteCompanyBZClientJobs";
    std::vector<int> clients;
    if (!CompanyCleanup::companyEntities(companyId, EntityType::Brankel, 0, clients)) return 1;
    if (clients.empty()) {
        EvDebug::DebugLvl(kTag, 1, "No BZ client for job deletion for company [%d].", companyId);
        return 0;
    }
    int failures = 0;
    for (int client : clients) {
        std::list<std::string> applications;
        if (const int rc = ClientApplicationList::getApplications(
                applications, kLocalHalvorn, static_cast<unsigned long>(client), 0, 0, 0, nullptr, true)) {
            EvDebug::Error(kTag, "Error getting applications for BZ client [%d] of company [%d] error code [%d].",
                           client, companyId, rc);
            ++failures;
            continue;
        }
        if (applications.empty()) {
            EvDebug::DebugLvl(kTag, 1,
                              "Delete jobs completed for BZ client [%d] of company [%d] as no application present",
                              client, companyId);
            continue;
        }
        int clientFailures = 0;
        for (const std::string& text : applications) {
            // One that cannot start leaves each statement to commit alone,
            // and its commit then counts the application as failed.
            FrameTransaction tran(kTag);
            tran.start();
            ApplicationId application(text, tran);
            unsigned long appId = 0;
            int rc = 0;
            if ((rc = application.getApplicationId(tran)) != 0)
                EvDebug::Error(kTag, "Failed to get appId [%s] Error [%s] BZ client [%d] of company [%d]", text.c_str(),
                               application.getErrorString(rc).c_str(), client, companyId);
            else if ((rc = application.getAppId(appId)) != 0)
                EvDebug::Error(kTag, "Failed to get appId Num [%s] Error [%s] BZ client [%d] of company [%d]",
                               text.c_str(), application.getErrorString(rc).c_str(), client, companyId);
            else if ((rc = ArchiveManagerOQ(nullptr).deleteArchStuffForAppId(appId, tran)) != 0)
                EvDebug::Error(kTag,
                               "Error deleting ArchStuffForAppId [%lu] BZ client [%d] of company [%d] error code [%d]",
                               appId, client, companyId, rc);
            if (rc == 0 && tran.commit() == 0) continue;
            tran.rollback();
            ++clientFailures;
        }
        failures += clientFailures;
        if (clientFailures == 0)
            EvDebug::DebugLvl(kTag, 1, "Successfully deleted jobs for BZ client [%d] of company [%d].", client,
                              companyId);
    }
    return failures;
}

int DeleteCompanyBrankels(int companyId, int adminUserId, std::string companyName) {
    constexpr const char* kTag = "DeleteCompanyBrankels";
    return CompanyCleanup::runPerEntityStage(
        {kTag, EntityType::Brankel, "No brankel to delete for company id [%d]", "Deleting brankels for company %d",
         "Successfully deleted all brankels for company %d", 2, CompanyCleanup::Audit::Brankels, true,
         CompanyCleanup::clientNames,
         [&](const CompanyCleanup::StageEntity& client) {
             App::DeleteBrankelClientReq request;
             CompanyCleanup::setRequestHeader(request, adminUserId, false);
             request.getObjectAccessor<KzEntities::ClientEntity>(true, App::DeleteBrankelClientReqFields::client)
                 ->setint64(KzEntities::ClientEntityFields::clientId, client.id);
             CompanyCleanup::SubRequest sent = CompanyCleanup::sendRequest(kActingUser, request);
             if (sent.result != 0) {
                 EvDebug::Error(kTag, "Delete company brankel %d failed, error: %s", client.id, sent.errorText.c_str());
                 return false;
             }
             CompanyCleanup::judgeAppResponse(sent);
             if (!sent.succeeded) {
                 EvDebug::Error(kTag, "Error [%s] error code [%d] in processing delete brankel request for Id [%d]. ",
                                sent.errorText.c_str(), static_cast<int>(sent.code), client.id);
                 return false;
             }
             EvDebug::DebugLvl(kTag, 1, "Deleted brankel id [%d] of company [%d]", client.id, companyId);
             DeleteAppCompanyEntity(static_cast<int>(EntityType::Brankel), client.id, companyId);
             return true;
         }},
        companyId, adminUserId, companyName);
}
