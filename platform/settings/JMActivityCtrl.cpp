#include "platform/settings/JMActivityCtrl.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

int queryFailed(unsigned long activityType, const std::string& error, long rc) {
    EvDebug::Error("JMActivityCtrl", "Reading the activity control of activity [%lu] failed: [%s]", activityType,
                   error.c_str());
    return static_cast<int>(rc);
}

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
    if (rc != 0) return queryFailed(activityType, error, rc);
    enabled = rows.empty();
    return 0;
}

// A switched-off row at any level from the Halvorn down to subclient A
// (?1 the activity, ?3 now), as one point lookup per level: lists of ids to
// match (IN) would build a temporary table on every run.
const std::string& subclientSwitchedOff() {
    static const std::string sql = [] {
        const char* const columns[] = {"clientId", "appTypeId", "instanceId", "backupSetId", "subClientId"};
        const char* const ids[] = {"A.clientId", "A.appTypeId", "A.instance", "A.backupSet", "A.id"};
        std::string text = "(";
        for (int level = 0; level <= 5; ++level) {
            if (level != 0) text += " OR ";
            text += "EXISTS (SELECT 1 FROM APP_ActivityControl C WHERE C.clientGroupId = 0";
            for (int c = 0; c < 5; ++c)
                text += std::string(" AND C.") + columns[c] + " = " + (c < level ? ids[c] : "0");
            text += " AND C.activityType = ?1 AND C.enabled = 0 AND (C.reEnableTime = 0 OR C.reEnableTime > ?3))";
        }
        return text + ")";
    }();
    return sql;
}

// The agent's own row of the activity, written at once.
int switchClientAppType(unsigned long clientId, unsigned long activityType, unsigned long appTypeId, bool enabled,
                        DBtran* tran) {
    std::string error;
    const long rc = dbExecute(
        tran,
        "INSERT INTO APP_ActivityControl (clientId, appTypeId, activityType, enabled, reEnableTime, "
        "reEnableTimeZone, modified) VALUES (?1, ?2, ?3, ?4, 0, 0, ?5) "
        "ON CONFLICT (clientGroupId, clientId, appTypeId, instanceId, backupSetId, subClientId, activityType) DO "
        "UPDATE SET enabled = excluded.enabled, reEnableTime = 0, reEnableTimeZone = 0, modified = excluded.modified",
        {static_cast<long long>(clientId), static_cast<long long>(appTypeId), static_cast<long long>(activityType),
         enabled ? 1 : 0, static_cast<long long>(std::time(nullptr))},
        &error);
    return rc != 0 ? queryFailed(activityType, error, rc) : 0;
}

}  // namespace

int JMActivityCtrl::isSubclientEnabled(unsigned long appId, unsigned long activityType, bool& enabled) {
    std::vector<DbRow> rows;
    std::string error;
    static const std::string sql = "SELECT 1 FROM APP_Application A WHERE A.id = ?2 AND " + subclientSwitchedOff();
    long rc = dbQuery(nullptr, sql,
                      {static_cast<long long>(activityType), static_cast<long long>(appId),
                       static_cast<long long>(std::time(nullptr))},
                      &rows, &error);
    if (rc != 0) return queryFailed(activityType, error, rc);
    enabled = rows.empty();
    return 0;
}

int JMActivityCtrl::enableDisableSubclient(unsigned long appId, bool enabled, unsigned long activityType,
                                           DBtran* tran) {
    std::string error;
    const long rc = dbExecute(
        tran,
        "INSERT INTO APP_ActivityControl (clientId, appTypeId, instanceId, backupSetId, subClientId, activityType, "
        "enabled, reEnableTime, reEnableTimeZone, modified) "
        "SELECT clientId, appTypeId, instance, backupSet, id, ?2, ?3, 0, 0, ?4 FROM APP_Application WHERE id = ?1 "
        "ON CONFLICT (clientGroupId, clientId, appTypeId, instanceId, backupSetId, subClientId, activityType) DO "
        "UPDATE SET enabled = excluded.enabled, reEnableTime = 0, reEnableTimeZone = 0, modified = excluded.modified",
        {static_cast<long long>(appId), static_cast<long long>(activityType), enabled ? 1 : 0,
         static_cast<long long>(std::time(nullptr))},
        &error);
    if (rc != 0) {
        queryFailed(activityType, error, rc);
        return 0;
    }
    std::vector<DbRow> rows;
    if (dbQuery(tran, "SELECT changes()", {}, &rows, &error) != 0 || rows.empty() || rows[0][0].asInt64() == 0) {
        EvDebug::Error("JMActivityCtrl", "Subclient [%lu] does not exist", appId);
        return 0;
    }
    return 1;
}

int JMActivityCtrl::enableClientAppType(unsigned long clientId, unsigned long activityType, unsigned long appTypeId,
                                        DBtran* tran) {
    return switchClientAppType(clientId, activityType, appTypeId, true, tran);
}

int JMActivityCtrl::disableClientAppType(unsigned long clientId, unsigned long activityType, unsigned long appTypeId,
                                         DBtran* tran) {
    return switchClientAppType(clientId, activityType, appTypeId, false, tran);
}

bool JMActivityCtrl::enableClient(unsigned long clientId, unsigned long activityType) {
    return switchClientAppType(clientId, activityType, 0, true, nullptr) == 0;
}

bool JMActivityCtrl::disableClient(unsigned long clientId, unsigned long activityType) {
    return switchClientAppType(clientId, activityType, 0, false, nullptr) == 0;
}

int JMActivityCtrl::getSubclientActivityTimeZone(unsigned long appId, unsigned long activityType, long& reEnableTime,
                                                 long& timeZone) {
    std::vector<DbRow> rows;
    std::string error;
    long rc = dbQuery(nullptr,
                      "SELECT C.reEnableTime, C.reEnableTimeZone FROM APP_ActivityControl C, APP_Application A "
                      "WHERE A.id = ?2 AND C.activityType = ?1 AND C.enabled = 0 AND C.clientGroupId = 0 "
                      "AND C.clientId = A.clientId AND C.appTypeId = A.appTypeId AND C.instanceId = A.instance "
                      "AND C.backupSetId = A.backupSet AND C.subClientId = A.id LIMIT 1",
                      {static_cast<long long>(activityType), static_cast<long long>(appId)}, &rows, &error);
    if (rc != 0) return queryFailed(activityType, error, rc);
    reEnableTime = rows.empty() ? 0 : static_cast<long>(rows[0][0].asInt64());
    timeZone = rows.empty() ? 0 : static_cast<long>(rows[0][1].asInt64());
    return 0;
}

int JMActivityCtrl::getSubclientActivities(unsigned long appType, unsigned long backupSetId, unsigned long subclientId,
                                           unsigned long activityType,
                                           std::map<unsigned long, SubclientActivity>& activities) {
    // The subclient's own switched-off row is one at most: the activity-control key.
    static const std::string sql =
        "SELECT A.id, " + subclientSwitchedOff() +
        ", ifnull(O.reEnableTime, 0), ifnull(O.reEnableTimeZone, 0) FROM APP_Application A "
        "LEFT JOIN APP_ActivityControl O ON O.activityType = ?1 AND O.enabled = 0 AND O.clientGroupId = 0 "
        "AND O.clientId = A.clientId AND O.appTypeId = A.appTypeId AND O.instanceId = A.instance "
        "AND O.backupSetId = A.backupSet AND O.subClientId = A.id "
        "WHERE A.appTypeId = ?2 AND A.backupSet = ?4 AND (?5 = 0 OR A.id = ?5)";
    std::string error;
    long rc = dbEachRow(
        nullptr, sql,
        {static_cast<long long>(activityType), static_cast<long long>(appType),
         static_cast<long long>(std::time(nullptr)), static_cast<long long>(backupSetId),
         static_cast<long long>(subclientId)},
        [&](const DbResult& row) {
            SubclientActivity& activity = activities[static_cast<unsigned long>(row.int64At(0))];
            activity.enabled = row.int64At(1) == 0;
            activity.reEnableTime = static_cast<long>(row.int64At(2));
            activity.timeZone = static_cast<long>(row.int64At(3));
        },
        &error);
    return rc == 0 ? 0 : queryFailed(activityType, error, rc);
}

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

bool JMActivityCtrl::deleteClientGroupEntries(unsigned long groupId, DBtran* tran) {
    std::string error;
    if (dbExecute(tran, "DELETE FROM APP_ActivityControl WHERE clientGroupId = ?1", {groupId}, &error) == 0)
        return true;
    EvDebug::Error("JMActivityCtrl::deleteClientGroupEntries", "%s", error.c_str());
    return false;
}
