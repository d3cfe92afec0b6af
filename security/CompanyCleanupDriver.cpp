// The clean-up of companies marked for deletion: every marked company walked
// once per call, stage by stage, its progress kept in its provider row's
// flags, and the provider deleted once nothing of the company is left.

#include "Db/Proc/AppCleanupSettingsforDeletedCompany.h"
#include "Db/Proc/AppIsDeletedCompanyRetireClientComplete.h"
#include "Db/Tbl/APP_ClientGroup.h"
#include "Db/Tbl/App_CompanyProp.h"
#include "Db/Tbl/UMDSProviders.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/security/EvSecurityMgr.h"
#include "platform/settings/KZPlatformInfo.h"
#include "security/CompanyCleanup.h"
#include "security/CompanyCleanupExports.inc"
#include "security/CompanyCleanupStage.h"
#include "security/EvAppUMDS.h"

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "CleanupUMDSProviders";

// Bits of a company's provider flags.
constexpr int kMarkedForDeletion = 0x02;
constexpr int kEntitiesProcessed = 0x20;
constexpr int kFirstPhaseDone = 0x40;
constexpr int kClientsRetired = 0x80;

constexpr int kStagedDeletion = 1;
constexpr int kProviderDelete = 2;
constexpr unsigned long kLocalHalvorn = 2;
constexpr int kDirectDeletionMode = 1;

// One statement, so that a bit stored meanwhile by another writer stays.
bool storeProgress(int companyId, int bit) {
    UMDSProviders row(nullptr);
    row.setWhere("id = %d", companyId);
    return row.rowUpdate("flags = flags | %d", bit) == 0;
}

int companyGroupId(int companyId) {
    App_CompanyProp property(nullptr);
    property.newSetIsolationType(4);
    property.setWhere("componentNameId = %d AND attrName = '%s'", companyId, "Associated Smart Client Group");
    const int status = getOneRow(&property, false, -1, 0);
    return status == 0 || status == 1004 ? property.getDataPtr()->attrValInt : 0;
}

int stagedDeletionSetting() {
    int setting = kStagedDeletion;
    if (!KZPlatformInfo().getNumber("EventManager", "bAllowCompanyDelete", &setting)) setting = kStagedDeletion;
    return setting;
}

// The provider's deletion through the directory-service dispatcher.
struct ProviderDeletion {
    long result = 0;  // the dispatcher's
    long code = 0;    // the reply's
    std::string text;
    // Any code but 0 is a failure: the dispatcher answers -1 for a row it could not delete.
    bool deleted() const { return result == 0 && code == 0; }
};

// The request is logged under the caller's tag.
ProviderDeletion deleteProvider(const UMDSProviders_t& company, int adminUserId, const char* tag) {
    EVGui::UMDSProviderOpsReq request;
    request.setint64(EVGui::UMDSProviderOpsReqFields::operationType, kProviderDelete);
    auto* provider = request.getObjectAccessor<App::UMDSProvider>(true, EVGui::UMDSProviderOpsReqFields::provider);
    auto* shortName = provider->getObjectAccessor<App::UMDSProviderShortName>(true, App::UMDSProviderFields::shortName);
    shortName->setint64(App::UMDSProviderShortNameFields::providerId, company.id);
    shortName->setstring(App::UMDSProviderShortNameFields::providerName, company.hostName);
    provider->setint64(App::UMDSProviderFields::serviceType, company.serviceType);
    // The flags as read, the mark included: the dispatcher then deletes the row.
    provider->setint64(App::UMDSProviderFields::flags, company.flags);
    ProviderDeletion outcome;
    std::string xml;
    if (request.serialize(xml, true) != 0) {
        outcome.result = 1;
        return outcome;
    }
    EvDebug::DebugLvl(tag, 8, "Delete company request %s", request.logXML().c_str());
    outcome.result = EvAppUMDS().HandleUMDSMsg(nullptr, kLocalHalvorn, 0, static_cast<unsigned long>(adminUserId),
                                               request.getTagID(), xml);
    KZGui::GenericResp reply;
    if (outcome.result == 0 && reply.unserialize(xml) != 0) outcome.result = 1;
    if (outcome.result == 0) outcome.code = genericResponseCode(reply, &outcome.text);
    return outcome;
}

// A company held back stays for the next call, and so does a provider that
// cannot be deleted; either clears `allDone`.
void directDeletion(const UMDSProviders_t& company, const std::string& name, int adminUserId, bool& allDone) {
    EvDebug::DebugLvl(kTag, 8, "Starting deleting the settings");
    AppCleanupSettingsforDeletedCompany settings(nullptr);
    settings.setValues(company.id);
    if (const int status = getOneRow(&settings, false, -1, 0); status != 0 && status != 100 && status != 1004)
        EvDebug::Error(kTag, "Error in deleting customization settings for company [%s]. Error code %d", name.c_str(),
                       status);
    else
        EvDebug::DebugLvl(kTag, 8, "Successfully deleted customization settings for company %s", name.c_str());
    long long jobId = 0;
    int nothingToRetire = 0;
    DeleteCompanyClients(company.id, name, adminUserId, false, 0, false, &jobId, &nothingToRetire);
    const int groupFailures = DeleteCompanyClientGroups(company.id, name, adminUserId, false, 0);
    const int planFailures = DeleteCompanyPlans(company.id, adminUserId, name, false);
    DeleteCompanyFolder(company.id);
    DeleteThirdPartyApps(company.id, adminUserId, 0, kDirectDeletionMode);
    // Only once the clients' retirement was taken and the groups and plans went,
    // else the company stays marked and the next call tries again.
    if ((jobId == 0 && nothingToRetire == 0) || groupFailures != 0 || planFailures != 0) {
        EvDebug::Error(kTag,
                       "Not deleting company [%d] in this iteration: clients retired [%d], failed client groups [%d], "
                       "failed plans [%d].",
                       company.id, jobId != 0 || nothingToRetire != 0 ? 1 : 0, groupFailures, planFailures);
        allDone = false;
        return;
    }
    if (const ProviderDeletion outcome = deleteProvider(company, adminUserId, kTag); !outcome.deleted()) {
        EvDebug::Error(kTag, "Failed to delete Company %s. Error code - %ld. ", name.c_str(),
                       outcome.result != 0 ? outcome.result : outcome.code);
        allDone = false;
        return;
    }
    EvDebug::DebugLvl(kTag, 8, "Successfully deleted company %s", name.c_str());
    AuditCompanyDeletion(adminUserId, company.id, name);
}

// The staged deletion of one company; `failures` sums what the counted stages left.
void stagedDeletion(UMDSProviders_t& company, const std::string& name, int adminUserId, bool& allDone) {
    const int id = company.id;
    const int groupId = companyGroupId(id);
    if (company.flags & kEntitiesProcessed) {
        EvDebug::DebugLvl(kTag, 1, "Deletion of entities for company [%d] already processed in previous iteration.",
                          id);
        DeleteCompany(&company, adminUserId, groupId, allDone);
        return;
    }
    int failures = 0;
    bool pending = true;
    if (!(company.flags & (kClientsRetired | kFirstPhaseDone))) {
        UpdateDeletedCompanyEntityNames(id);
        if (!DeleteNonDataBearingEntitiesOfCompany(id, adminUserId, name)) {
            ++failures;
            EvDebug::Error(kTag, "Failed to delete non-data bearing entities for the company [%d]", id);
        }
        if (groupId > 0 && !StopRunningJobs(groupId, id)) {
            EvDebug::Error(kTag, "Failed to delete the company [%d] as failed to stop running jobs.", id);
            allDone = false;
            return;
        }
    }
    if (!(company.flags & kClientsRetired)) {
        RetireCompanyClients(id, adminUserId, name, groupId, pending, false);
        // A progress bit that was not stored lets the call go on, but the call is not done.
        if (!(company.flags & kFirstPhaseDone) && !storeProgress(id, kFirstPhaseDone)) {
            EvDebug::Error(kTag, "Failure in updating deletion progress for company [%d]", id);
            allDone = false;
        }
        if (pending) {
            allDone = false;
            return;
        }
        if (!storeProgress(id, kClientsRetired)) {
            EvDebug::Error(kTag, "Failure in updating retire client completed deletion progress for company [%d]", id);
            allDone = false;
        }
    }
    failures += DeleteCompanyBackupsets(id, name, adminUserId);
    failures += DeleteCompanySubclients(id, name, adminUserId);
    if (DeleteCompanyBZClientJobs(id) > 0) {
        EvDebug::Error(kTag,
                       "Failure in deletion of jobs of BZ clients for company [%d, remaining company entities to be "
                       "deleted in next iteration",
                       id);
        allDone = false;
        return;
    }
    CheckCompanyStoragePoliciesHasData(id);
    failures += DeleteCompanyStoragePolicies(id, adminUserId, name);
    failures += DeleteCompanyPlans(id, adminUserId, name, true);
    failures += DeleteCompanyStoragePools(id, adminUserId, name);
    failures += DeleteCompanyUnusedLibraries(id, name, adminUserId);
    if (DeleteCompanyBrankels(id, adminUserId, name) > 0) {
        EvDebug::Error(kTag,
                       "Failure in deletion of brankels for company [%d, remaining company entities to be deleted in "
                       "next iteration",
                       id);
        allDone = false;
        return;
    }
    RetireCompanyClients(id, adminUserId, name, groupId, pending, true);
    if (pending) {
        allDone = false;
        return;
    }
    failures += DeleteCompanyClientGroups(id, name, adminUserId, true, groupId);
    failures += DeleteCompanySchedulePolicies(id, adminUserId, name);
    DeleteCompanyFolder(id);
    DeleteThirdPartyApps(id, adminUserId, 0, kDirectDeletionMode);
    if (failures != 0) {
        EvDebug::Error(kTag,
                       "Not deleting company [%d] in this iteration as deletion of few associated entities failed. "
                       "Failed entity type count [%d].",
                       id, failures);
        allDone = false;
        return;
    }
    if (DeleteCompanyScheduleTasks(id) > 0) {
        allDone = false;
        return;
    }
    DeleteCompanyCredentialsAndKeyProviders(id);
    AppIsDeletedCompanyRetireClientComplete complete(nullptr);
    complete.setValues(id);
    if (const int status = getOneRow(&complete, false, -1, 0); status != 0 && status != 1004) {
        allDone = false;
        EvDebug::Error(kTag,
                       "Database error occurred while executing AppIsDeletedCompanyRetireClientComplete proc. "
                       "ErrorCode[%d]",
                       status);
    } else if (complete.getDataPtr()->r_IsRetireClientComplete == 1) {
        // The provider goes only over its stored processed flag; without it the company waits for the next call.
        if (SetCompanyDeleteProcessed(id))
            DeleteCompany(&company, adminUserId, groupId, allDone);
        else
            allDone = false;
    } else {
        allDone = false;
        EvDebug::Error(kTag, "Deletion of clients is not complete yet for company [%d]", id);
    }
}

}  // namespace

void AuditCompanyDeletion(int adminUserId, int companyId, std::string companyName) {
    CompanyCleanup::writeAudit(CompanyCleanup::Audit::CompanyDeleted, adminUserId, {companyName}, companyId);
}

void DeleteCompany(UMDSProviders_t* company, int adminUserId, int companyGroupId, bool& allDone) {
    constexpr const char* kDeleteTag = "DeleteCompany";
    const std::string name = company->hostName;
    const std::vector<std::string> groupNames =
        CompanyCleanup::clientGroupNames({companyGroupId}).value_or(std::vector<std::string>());
    const std::string groupName = groupNames.empty() ? std::string() : groupNames.front();
    if (groupName.empty()) {
        EvDebug::Error(kDeleteTag, "Failed to get company CG entry for id [%d] of Company [%s]", companyGroupId,
                       name.c_str());
    } else if (!DeleteCompanyClientGroup(company->id, companyGroupId, adminUserId)) {
        EvDebug::Error(kDeleteTag, "Failed to delete company client group [%d] for company [%d]", companyGroupId,
                       company->id);
        allDone = false;
        return;
    } else {
        CompanyCleanup::writeAudit(CompanyCleanup::Audit::ClientGroups, adminUserId, {groupName, name});
    }
    const ProviderDeletion outcome = deleteProvider(*company, adminUserId, kDeleteTag);
    if (outcome.deleted()) {
        EvDebug::DebugLvl(kDeleteTag, 1, "Successfully deleted company id [%d] name [%s]", company->id, name.c_str());
        AuditCompanyDeletion(adminUserId, company->id, name);
        return;
    }
    allDone = false;
    if (outcome.result != 0)
        EvDebug::Error(kDeleteTag, "Failed to delete Company %s. Error code - %ld. ", name.c_str(), outcome.result);
    else
        EvDebug::DebugLvl(kDeleteTag, 1, "Failed to delete company id [%d] name [%s] error [%s]", company->id,
                          name.c_str(), outcome.text.c_str());
}

int CleanupUMDSProviders(bool* allDone) {
    // Overlapping calls would work on the same companies: a second one waits.
    static std::mutex running;
    std::lock_guard<std::mutex> lock(running);
    bool ignored = true;
    bool& done = allDone ? *allDone : ignored;
    const int adminUserId = static_cast<int>(EvSecurityMgr::getAdminUserId(nullptr));
    if (adminUserId == 0) {
        EvDebug::Error(kTag, "Unable to retrieve admin userId!");
        return 1;
    }
    UMDSProviders marked(nullptr);
    marked.setWhere("enabled=0 AND flags & %d <> 0", kMarkedForDeletion);
    marked.newSetIsolationType(4);
    const int setting = stagedDeletionSetting();
    // Read whole first: the stages change and delete these rows.
    std::vector<std::unique_ptr<UMDSProviders_t>> companies;
    int count = 0, status;
    while ((status = getNextRow(&marked, &count, -1, 0)) == 0)
        companies.push_back(std::make_unique<UMDSProviders_t>(*marked.getDataPtr()));
    if (companies.empty()) {
        if (status == 100) {
            EvDebug::DebugLvl(kTag, 1, "There is no company marked for deletion.");
            return 100;
        }
        EvDebug::Error(kTag, "Some error Occurred in DB while fetching company List Marked for Delete. - %s",
                       marked.getErrorStr(status).c_str());
        return status;
    }
    EvDebug::DebugLvl(kTag, 2, "Starting clean up of companies marked for deletion.");
    for (const std::unique_ptr<UMDSProviders_t>& company : companies) {
        const std::string name = company->hostName;
        EvDebug::DebugLvl(kTag, 1, "Deleting company ID :- %d and name %s bAllowCompanyDelete %d", company->id,
                          name.c_str(), setting);
        if (setting != kStagedDeletion) {
            directDeletion(*company, name, adminUserId, done);
            continue;
        }
        try {
            stagedDeletion(*company, name, adminUserId, done);
        } catch (const std::exception& error) {
            done = false;
            EvDebug::Error(kTag, "Error in deleting company [%d], error [%s]", company->id, error.what());
        }
    }
    return 0;
}
