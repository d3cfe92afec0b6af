#include "Db/Cursor/CheckFLRJobsRunning.h"
#include "Db/Cursor/CheckFLRJobsRunningForDestClient.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "platform/log/EvDebug.h"

namespace {

constexpr const char* kTag = "EvAppMgr::checkFLRJobsRunning";
constexpr int kNoMoreRows = 100;

// Whether the query gives a row; a failure counts as one, logged naming `side`.
template <class Query>
bool anyRow(unsigned long clientId, const char* side) {
    Query query(nullptr);
    query.setValues(static_cast<int>(clientId));
    int count = 0;
    const int rc = getNextRow(&query, &count, -1, 0);
    if (rc == 0) return true;
    if (rc == kNoMoreRows) return false;
    EvDebug::Error(kTag, "Unable to check if FLR jobs are running%s, errorcode [%d]", side, rc);
    return true;
}

}  // namespace

bool EntityBrowseHandlers::checkFLRJobsRunning(unsigned long clientId) {
    return anyRow<CheckFLRJobsRunning>(clientId, " for src client") ||
           anyRow<CheckFLRJobsRunningForDestClient>(clientId, "");
}
