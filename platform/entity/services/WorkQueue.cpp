#include "platform/entity/services/WorkQueue.h"

#include "platform/entity/rows/WorkQueueRows.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KzRegistryManagerSvr.h"

#include <ctime>

int CWorkQueueRequest::SubmitWorkQueueRequest(int token, unsigned long clientId, unsigned long secondId,
                                              const std::string& details, void* context, bool flag1, bool flag2,
                                              bool flag3) {
    const int flags = (flag1 ? 1 : 0) | (flag2 ? 2 : 0) | (flag3 ? 4 : 0);
    std::string error;
    if (WorkQueueRows::queue({token, clientId, secondId, details, flags, static_cast<long long>(std::time(nullptr))},
                             static_cast<DBtran*>(context), &error) != 0) {
        EvDebug::Error("CWorkQueueRequest", "Work item [%d] for client [%lu] not queued: %s", token, clientId,
                       error.c_str());
        return 0;
    }
    return 1;
}

namespace {

// The registry manager queues its pushes here.
const bool g_registryPushes = [] {
    KzRegistryManagerSvr::registerWorkItemSubmitter([](int token, unsigned long clientId, unsigned long groupId,
                                                       const std::string& details, DBtran* tran) {
        return CWorkQueueRequest::SubmitWorkQueueRequest(token, clientId, groupId, details, tran, false, false, false);
    });
    return true;
}();

}  // namespace
