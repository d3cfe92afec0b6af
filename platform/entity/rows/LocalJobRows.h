#pragma once
// The jobs of a Halvorn as its running (JMJobInfo) and finished
// (JMAdminJobStatsTable) rows number them. Each call runs on `tran` (null:
// the thread's connection) and answers 0 or the database's code, with its
// text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace LocalJobRows {

// One row: the job id above every running and finished job of the Halvorn.
long nextJobId(long long halvornId, std::vector<DbRow>& found, DBtran* tran, std::string& error);
// Records the running job of the user, started now.
long record(long long jobId, long long halvornId, long long userId, DBtran* tran, std::string& error);
// Removes the running job's row.
long forget(long long jobId, long long halvornId, DBtran* tran, std::string& error);

}  // namespace LocalJobRows
