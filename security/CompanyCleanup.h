#pragma once
// The stages of a company's deletion, which the clean-up of marked
// companies runs in turn. Each answers the number of its failures (0: done)
// unless said otherwise; none opens a transaction that outlives its own write.

#include <string>

struct UMDSProviders_t;

// The company's own client group, then its provider row; `allDone` cleared
// when the provider is not deleted.
void DeleteCompany(UMDSProviders_t* company, int adminUserId, int companyGroupId, bool& allDone);
void AuditCompanyDeletion(int adminUserId, int companyId, std::string companyName);

void DeleteAppCompanyEntity(int entityType, int entityId, int companyId);
void UpdateDeletedCompanyEntityNames(int companyId);
// True when the company's users and user groups were deleted.
bool DeleteNonDataBearingEntitiesOfCompany(int companyId, int adminUserId, std::string companyName);
// True when the running jobs of the company's client group were stopped.
bool StopRunningJobs(int groupId, int companyId);
void CheckCompanyStoragePoliciesHasData(int companyId);
int DeleteCompanyCredentialsAndKeyProviders(int companyId);
// True when the processed flag (0x20) is stored.
bool SetCompanyDeleteProcessed(int companyId);

// The company's clients retired by a job, its stored id checked in later
// calls; `pending` is left true until the pass is known to be finished.
void RetireCompanyClients(int companyId, int adminUserId, std::string companyName, int companyGroupId, bool& pending,
                          bool brankelPass);
// Asks for one retire job of the listed clients; always 0. The job id, or 1
// for nothing to retire, goes through the pointers (either may be null);
// neither is set when the request failed. The group id is not used.
int DeleteCompanyClients(int companyId, std::string companyName, int userId, bool fromEntityList, int companyGroupId,
                         bool brankelPass, long long* jobId, int* nothingToRetire);
int DeleteCompanyBZClientJobs(int companyId);
int DeleteCompanyBrankels(int companyId, int adminUserId, std::string companyName);
int DeleteCompanyBackupsets(int companyId, std::string companyName, int userId);
int DeleteCompanySubclients(int companyId, std::string companyName, int userId);

int DeleteCompanyStoragePolicies(int companyId, int adminUserId, std::string companyName);
int DeleteCompanyStoragePools(int companyId, int adminUserId, std::string companyName);
int DeleteCompanyUnusedLibraries(int companyId, std::string companyName, int adminUserId);

// With the entity list, or else the plans' own list procedure.
int DeleteCompanyPlans(int companyId, int userId, std::string companyName, bool fromEntityList);

int DeleteCompanySchedulePolicies(int companyId, int adminUserId, std::string companyName);
int DeleteCompanyScheduleTasks(int companyId);

// Every client group of the company but, with the entity list, its own
// group `companyGroupId`, which the final deletion removes last.
int DeleteCompanyClientGroups(int companyId, std::string companyName, int userId, bool fromEntityList,
                              int companyGroupId);
// True when the group was deleted, or for a group id below 1.
bool DeleteCompanyClientGroup(int companyId, int groupId, int userId);
// 0, or the database's or the request's failure.
int DeleteCompanyFolder(int companyId);
int DeleteThirdPartyApps(int companyId, int userId, int localeValue, int mode);
