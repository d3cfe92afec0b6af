#pragma once
// The storage policies (archGroup) and their copies (archGroupCopy): as the
// media side reads them (a policy's name, its copies' retention and the data
// their jobs free, the copies whose ageing is to be computed again:
// archCopyAgingRecompute), and what the moves of subclients between policies
// read and change (the copies pending on a policy, its data paths, the
// resources cached for its jobs, its snapshot properties and the snapshot
// jobs pending on it: AMPendingSnapJob). Each call runs on `tran` (null: the
// thread's connection) and answers 0 or the database's code, with its text in
// `error` (when one is given).

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace StoragePolicyRows {

// The policy: id, name (no row when none).
long policy(long long policyId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The policy's name (no row when none).
long policyName(long long policyId, std::vector<DbRow>& found, std::string* error);
// The policy's copies in copy order, each with what its jobs free by
// `horizon` (Unix seconds): id, name, retentionDays, jobs, dataFreedUp.
long freedByCopy(long long policyId, long long horizon, std::vector<DbRow>& found, std::string* error);
// The copies on the calendar are to have their ageing computed again.
long markCopiesOfCalendar(unsigned long calendarId, DBtran* tran, std::string* error);

// One row when the policy exists: whether its data pending copy reached its alert size.
long pendingCopyAlert(int policy, std::vector<DbRow>& found, DBtran* tran, std::string& error);
// The first data path of the policy's copies whose host is no NDMP host: HostClientId, its name ('' when none).
long remoteDataPath(int policy, std::vector<DbRow>& found, DBtran* tran, std::string& error);
// Releases the resources cached for the subclient's jobs on the policy.
long releaseResources(unsigned long subclientId, unsigned long policy, DBtran* tran, std::string& error);
// The policy's snapshot property of the kind: enabled (no row when none).
long snapshotProperty(unsigned long policy, int kind, std::vector<DbRow>& found, DBtran* tran, std::string& error);

// One row: how many of the subclient's snapshot jobs of the kind are pending on the policy.
long pendingSnapJobs(unsigned long subclientId, unsigned long policy, int kind, std::vector<DbRow>& found, DBtran* tran,
                     std::string& error);
// Disables those jobs in the user's name.
long disablePendingSnapJobs(unsigned long subclientId, unsigned long policy, int kind, unsigned long userId,
                            DBtran* tran, std::string& error);
// Moves the subclient's pending snapshot jobs of the kind to its data policy.
long moveToDataPolicy(unsigned long subclientId, int kind, DBtran* tran, std::string& error);

}  // namespace StoragePolicyRows
