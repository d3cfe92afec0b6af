#pragma once
// The stages of a company's deletion, which the clean-up of marked
// companies runs in turn. Each answers the number of its failures (0: done)
// unless said otherwise; none opens a transaction that outlives its own write.

#include <string>

void DeleteAppCompanyEntity(int entityType, int entityId, int companyId);
void UpdateDeletedCompanyEntityNames(int companyId);
// True when the company's users and user groups were deleted.
bool DeleteNonDataBearingEntitiesOfCompany(int companyId, int adminUserId, std::string companyName);
// True when the running jobs of the company's client group were stopped.
bool StopRunningJobs(int groupId, int companyId);
void CheckCompanyStoragePoliciesHasData(int companyId);
int DeleteCompanyCredentialsAndKeyProviders(int companyId);
void SetCompanyDeleteProcessed(int companyId);
