#pragma once
// The storage policies (archGroup) and their copies (archGroupCopy) as the
// media side reads them: a policy's name, its copies' retention and the data
// their jobs free, and the copies whose ageing is to be computed again
// (archCopyAgingRecompute). Each call runs on `tran` (null: the thread's
// connection) and answers 0 or the database's code, with its text in `error`
// when one is given.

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

}  // namespace StoragePolicyRows
