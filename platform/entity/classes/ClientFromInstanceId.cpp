#include "platform/entity/classes/Adapters.h"

#include "platform/entity/EntityStatus.h"
#include "platform/entity/rows/ApplicationRows.h"

#include <vector>

namespace {

// A column of the instance's first subclient row: its status, the reason in `error`.
int subclientValue(ApplicationRows::InstanceColumn column, unsigned long instanceId, unsigned long& value, void* tran,
                   std::string& error) {
    std::vector<DbRow> rows;
    if (long status = ApplicationRows::ofInstance(column, instanceId, rows, static_cast<DBtran*>(tran), &error))
        return static_cast<int>(status);
    if (rows.empty()) {
        error = "the instance " + std::to_string(instanceId) + " has no subclient";
        return kEntityNotFound;
    }
    value = static_cast<unsigned long>(rows.front()[0].asInt64());
    return kEntityOk;
}

}  // namespace

int ClientFromInstanceId::getClientId(unsigned long instanceId, unsigned long& clientId, void* tran) {
    std::string error;
    const int status = subclientValue(ApplicationRows::InstanceColumn::Client, instanceId, clientId, tran, error);
    return status == kEntityOk ? status : fail(status, error);
}

int ClientFromInstanceId::getAppType(unsigned long instanceId, unsigned long& appType, void* tran) {
    std::string error;
    const int status = subclientValue(ApplicationRows::InstanceColumn::AgentType, instanceId, appType, tran, error);
    return status == kEntityOk ? status : fail(status, error);
}
