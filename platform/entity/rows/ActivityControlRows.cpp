#include "platform/entity/rows/ActivityControlRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace ActivityControlRows {

long removeAgent(unsigned long clientId, unsigned long appType, DBtran* tran, std::string* error) {
    return RowQueries::execute(tran, "DELETE FROM APP_ActivityControl WHERE clientId = ?1 AND appTypeId = ?2",
                               {clientId, appType}, error);
}

long addDefaults(unsigned long clientId, unsigned long appType, DBtran* tran, std::string* error) {
    return RowQueries::execute(
        tran,
        "INSERT OR IGNORE INTO APP_ActivityControl (clientId, appTypeId, activityType, enabled) SELECT ?1, "
        "?2, activityType, 1 FROM APP_ActivityControl WHERE clientGroupId = 0 AND clientId = 0 AND "
        "appTypeId = 0 AND instanceId = 0 AND backupSetId = 0 AND subClientId = 0",
        {clientId, appType}, error);
}

}  // namespace ActivityControlRows
