// The server side of the SQL Server requests that the console hands to the
// procedure runner: the clone of live-browse recovery points, and the two
// queries whose request fields this server database does not know, which
// answer a failure.

#include "msg/Api.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/App_ExecuteSP.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/msg/GenericResponse.h"
#include "platform/security/EvSecurityCheck.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

int unknownRequest(const char* request, std::string& error) {
    error = std::string("the server database cannot answer ") + request + ": the request's fields are not known";
    return -1;
}

int getSqlClientInstances(DBtran*, const std::string&, std::string&, std::string& error) {
    return unknownRequest("App::GetSQLClientInstanceReq", error);
}

int getSqlBrowseData(DBtran*, const std::string&, std::string&, std::string& error) {
    return unknownRequest("App::SqlGetbrowseDataReq", error);
}

// One recovery point to clone: its job's subclient and where that lives.
struct ClonePoint {
    long long jobId = 0, pointNumber = 0;
    long long subclientId = 0, clientId = 0, appTypeId = 0, instanceId = 0, backupSetId = 0;
};

// The subclient of each point's job; false with `error` for a job this
// Halvorn does not know.
bool findSubclients(DBtran* tran, long halvornId, std::vector<ClonePoint>& points, std::string& error) {
    for (ClonePoint& point : points) {
        std::vector<DbRow> rows;
        if (dbQuery(tran,
                    "SELECT a.id, a.clientId, a.appTypeId, a.instance, a.backupSet FROM JMJobStats j "
                    "JOIN APP_Application a ON a.id = j.appId WHERE j.jobId = ?1 AND j.halvornId = ?2",
                    {point.jobId, static_cast<long long>(halvornId)}, &rows, &error))
            return false;
        if (rows.empty()) {
            error = "job " + std::to_string(point.jobId) + " of the clone request belongs to no subclient";
            return false;
        }
        point.subclientId = rows[0][0].asInt64();
        point.clientId = rows[0][1].asInt64();
        point.appTypeId = rows[0][2].asInt64();
        point.instanceId = rows[0][3].asInt64();
        point.backupSetId = rows[0][4].asInt64();
    }
    return true;
}

// Records a clone of every point for the snapshot manager, all or none,
// once the request's user may live-browse each point's subclient.
int cloneRecoveryPoints(DBtran*, const std::string& requestText, std::string& responseText, std::string& error) {
    Api::SnapCloneOperationRequest request;
    if (request.unserialize(requestText) != 0) {
        error = "the snapshot clone request cannot be read";
        return -1;
    }
    auto* user = request.getObjectAccessor<KzEntities::UserEntity>(false, Api::SnapCloneOperationRequestFields::user);
    const long long userId = user ? user->getint64(KzEntities::UserEntityFields::id) : 0;
    auto* inputs =
        request.getlistobject<Api::SnapCloneOperationInput>(Api::SnapCloneOperationRequestFields::inputs, false);
    if (userId <= 0 || !inputs || inputs->empty()) {
        error = "the snapshot clone request names no user or no recovery point";
        return -1;
    }
    std::vector<ClonePoint> points;
    for (Api::SnapCloneOperationInput& input : *inputs) {
        ClonePoint point;
        point.jobId = input.getint64(Api::SnapCloneOperationInputFields::jobId);
        point.pointNumber = input.getint64(Api::SnapCloneOperationInputFields::pointNumber);
        points.push_back(point);
    }
    EvSecurityCheck security(0);
    DBtran tran(true);
    if (!tran.isStarted()) {
        error = tran.errorText();
        return -1;
    }
    if (!findSubclients(&tran, security.getLocalHalvornId(), points, error)) return -1;
    for (const ClonePoint& point : points)
        if (security.canPerformLiveBrowse(static_cast<unsigned long>(userId), security.getLocalHalvornId(),
                                          static_cast<long>(point.clientId), static_cast<long>(point.appTypeId),
                                          static_cast<long>(point.instanceId), static_cast<long>(point.backupSetId),
                                          static_cast<long>(point.subclientId)) != 1) {
            error = security.getResponseString();
            return -1;
        }
    const long long operation = request.getint64(Api::SnapCloneOperationRequestFields::operation);
    const long long now = static_cast<long long>(std::time(nullptr));
    for (const ClonePoint& point : points)
        if (dbExecute(&tran,
                      "INSERT INTO APP_SnapCloneOperation (userId, operation, jobId, pointNumber, subclientId, "
                      "requested) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                      {userId, operation, point.jobId, point.pointNumber, point.subclientId, now}, &error))
            return -1;
    if (tran.commitTran() != 0) {
        error = tran.errorText();
        return -1;
    }
    responseText = encodeGenericResponse(Api::GenericResp(), 0, "");
    return 0;
}

App_ExecuteSPRegistration clientInstancesRunner(App::GetSQLClientInstanceReq().getTagID(), getSqlClientInstances);
App_ExecuteSPRegistration browseDataRunner(App::SqlGetbrowseDataReq().getTagID(), getSqlBrowseData);
App_ExecuteSPRegistration cloneRunner(Api::SnapCloneOperationRequest().getTagID(), cloneRecoveryPoints);

}  // namespace
