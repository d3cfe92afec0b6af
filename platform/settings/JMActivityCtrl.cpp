#include "platform/settings/JMActivityCtrl.h"

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

// Rows of the Halvorn (all ids 0), of the client and of its agent, as far as
// asked: a switched-off row on any of them switches the activity off.
int isEnabledDownTo(unsigned long clientId, unsigned long appTypeId, unsigned long activityType, bool& enabled) {
    std::vector<DbRow> rows;
    std::string error;
    long rc = dbQuery(nullptr,
                      "SELECT 1 FROM APP_ActivityControl WHERE activityType = ?1 AND enabled = 0 "
                      "AND (reEnableTime = 0 OR reEnableTime > ?4) "
                      "AND clientGroupId = 0 AND instanceId = 0 AND backupSetId = 0 AND subClientId = 0 "
                      "AND ((clientId = 0 AND appTypeId = 0) OR (clientId = ?2 AND appTypeId = 0) "
                      "OR (clientId = ?2 AND appTypeId = ?3)) LIMIT 1",
                      {static_cast<long long>(activityType), static_cast<long long>(clientId),
                       static_cast<long long>(appTypeId), static_cast<long long>(std::time(nullptr))},
                      &rows, &error);
    if (rc != 0) {
        EvDebug::Error("JMActivityCtrl", "Reading the activity control of activity [%lu] failed: [%s]", activityType,
                       error.c_str());
        return static_cast<int>(rc);
    }
    enabled = rows.empty();
    return 0;
}

}  // namespace

int JMActivityCtrl::isServerEnabled(unsigned long activityType, bool& enabled) {
    return isEnabledDownTo(0, 0, activityType, enabled);
}

int JMActivityCtrl::isClientEnabled(unsigned long clientId, unsigned long activityType, bool& enabled) {
    return isEnabledDownTo(clientId, 0, activityType, enabled);
}

int JMActivityCtrl::isClientAppTypeEnabled(unsigned long clientId, unsigned long appTypeId, unsigned long activityType,
                                           bool& enabled) {
    return isEnabledDownTo(clientId, appTypeId, activityType, enabled);
}
