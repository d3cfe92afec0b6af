#include "platform/settings/JMActivityCtrl.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <ctime>
#include <set>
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

int JMActivityCtrl::getSubclientActivities(const std::vector<SubclientLevels>& subclients, unsigned long activityType,
                                           std::map<unsigned long, SubclientActivity>& activities) {
    // The switched-off rows by their five ids: the Halvorn's (all 0) and those of each client.
    using Levels = std::array<unsigned long, 5>;
    std::map<Levels, SubclientActivity> switchedOff;
    std::set<unsigned long> clients{0};
    for (const SubclientLevels& subclient : subclients) clients.insert(subclient.clientId);
    for (unsigned long client : clients) {
        std::string error;
        long rc = dbEachRow(
            nullptr,
            "SELECT appTypeId, instanceId, backupSetId, subClientId, reEnableTime, reEnableTimeZone FROM "
            "APP_ActivityControl WHERE clientGroupId = 0 AND clientId = ?1 AND activityType = ?2 AND enabled = 0",
            {static_cast<long long>(client), static_cast<long long>(activityType)},
            [&](const DbResult& row) {
                const Levels levels{
                    client, static_cast<unsigned long>(row.int64At(0)), static_cast<unsigned long>(row.int64At(1)),
                    static_cast<unsigned long>(row.int64At(2)), static_cast<unsigned long>(row.int64At(3))};
                switchedOff[levels] = {false, static_cast<long>(row.int64At(4)), static_cast<long>(row.int64At(5))};
            },
            &error);
        if (rc != 0) return queryFailed(activityType, error, rc);
    }
    // A row switches the activity off at its level and below until its re-enable time.
    const long now = static_cast<long>(std::time(nullptr));
    for (const SubclientLevels& subclient : subclients) {
        const Levels own{subclient.clientId, subclient.appTypeId, subclient.instanceId, subclient.backupSetId,
                         subclient.subclientId};
        SubclientActivity activity;
        for (size_t level = 0; level <= own.size() && activity.enabled; ++level) {
            Levels above{};
            std::copy(own.begin(), own.begin() + static_cast<std::ptrdiff_t>(level), above.begin());
            auto row = switchedOff.find(above);
            if (row != switchedOff.end() && (row->second.reEnableTime == 0 || row->second.reEnableTime > now))
                activity.enabled = false;
        }
        auto ownRow = switchedOff.find(own);
        if (ownRow != switchedOff.end()) {
            activity.reEnableTime = ownRow->second.reEnableTime;
            activity.timeZone = ownRow->second.timeZone;
        }
        if (!activity.enabled || ownRow != switchedOff.end()) activities[subclient.subclientId] = activity;
    }
    return 0;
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

int JMActivityCtrl::getSwitchedOffClientActivities(std::map<unsigned long, std::set<unsigned long>>& switchedOff) {
    std::string error;
    const long rc = dbEachRow(
        nullptr,
        "SELECT clientId, activityType FROM APP_ActivityControl WHERE enabled = 0 "
        "AND (reEnableTime = 0 OR reEnableTime > ?1) AND clientGroupId = 0 AND appTypeId = 0 AND instanceId = 0 "
        "AND backupSetId = 0 AND subClientId = 0",
        {static_cast<long long>(std::time(nullptr))},
        [&](const DbResult& row) {
            switchedOff[static_cast<unsigned long>(row.int64At(0))].insert(static_cast<unsigned long>(row.int64At(1)));
        },
        &error);
    if (rc == 0) return 0;
    EvDebug::Error("JMActivityCtrl", "Reading the activity control of the clients failed: [%s]", error.c_str());
    return static_cast<int>(rc);
}

bool JMActivityCtrl::deleteClientGroupEntries(unsigned long groupId, DBtran* tran) {
    std::string error;
    if (dbExecute(tran, "DELETE FROM APP_ActivityControl WHERE clientGroupId = ?1", {groupId}, &error) == 0)
        return true;
    EvDebug::Error("JMActivityCtrl::deleteClientGroupEntries", "%s", error.c_str());
    return false;
}
