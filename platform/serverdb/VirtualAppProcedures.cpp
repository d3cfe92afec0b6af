// Native bodies of the virtual apps (schema/virtual_apps.sql): a virtual app
// with its failover record, the change of that record's state and status,
// and the client that coordinates its failover. A virtual app is in a user's
// view when every machine of its record and its coordinator are.

#include "msg/Api.h"
#include "msg/KzEntities.h"
#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

// The server's code when an input is no XML document of the expected kind.
constexpr int kXmlParseError = 9400;
// The one operation of AppVirtualAppOperation: store the failover state and status.
constexpr int64_t kUpdateFailover = 1;

namespace VA = Api::VirtualAppFields;
namespace Failover = Api::AutoFailoverInfoFields;

int decode(FkMessageBase& message, const DbValue& text, const char* procedure, std::string* error) {
    if (message.unserialize(text.asText()) == 0) return 0;
    *error = std::string(procedure) + ": the request is no " + message.getTagName() + " document";
    return kXmlParseError;
}

int64_t virtualAppIdOf(FkMessageBase* entity) {
    return entity ? entity->getint64(KzEntities::VirtualAppEntityFields::virtualAppId) : 0;
}

struct StoredVirtualApp {
    int64_t id = 0;
    int64_t state = 0;
    std::string status;
    int64_t coordinator = 0;
    std::vector<int64_t> machines;
};

// The virtual apps of `id` (0: all), machines in list order.
int readVirtualApps(ProcedureCall& call, int64_t id, std::vector<StoredVirtualApp>& apps) {
    std::vector<DbRow> rows;
    if (int status = call.query(
            "SELECT id, failoverState, failoverStatus, coordinatorClientId FROM App_VirtualApp WHERE ?1 = 0 OR id = ?1 "
            "ORDER BY id",
            {DbValue(id)}, &rows))
        return status;
    std::vector<DbRow> machines;
    if (int status = call.query(
            "SELECT virtualAppId, clientId FROM App_VirtualAppFailoverMachine WHERE ?1 = 0 OR virtualAppId = ?1 "
            "ORDER BY virtualAppId, position",
            {DbValue(id)}, &machines))
        return status;
    for (const DbRow& row : rows) {
        StoredVirtualApp app{row[0].asInt64(), row[1].asInt64(), row[2].asText(), row[3].asInt64(), {}};
        for (const DbRow& machine : machines)
            if (machine[0].asInt64() == app.id) app.machines.push_back(machine[1].asInt64());
        apps.push_back(std::move(app));
    }
    return 0;
}

bool inView(const ListRights& rights, const StoredVirtualApp& app) {
    if (app.coordinator != 0 && !rights.passes(app.coordinator)) return false;
    for (int64_t machine : app.machines)
        if (!rights.passes(machine)) return false;
    return true;
}

Api::VirtualApp messageOf(const StoredVirtualApp& app) {
    KzEntities::VirtualAppEntity entity;
    entity.setint64(KzEntities::VirtualAppEntityFields::virtualAppId, app.id);
    std::vector<Api::AutoFailOverMachine> machines;
    for (int64_t clientId : app.machines) {
        KzEntities::ClientEntity client;
        client.setint64(KzEntities::ClientEntityFields::clientId, clientId);
        Api::AutoFailOverMachine machine;
        machine.setObjectAccessor(Api::AutoFailOverMachineFields::client, client);
        machines.push_back(machine);
    }
    Api::AutoFailoverInfo failover;
    failover.setlistobject(Failover::machines, machines);
    failover.setint64(Failover::state, app.state);
    failover.setstring(Failover::status, app.status);
    Api::VirtualApp message;
    message.setObjectAccessor(VA::entity, entity);
    message.setObjectAccessor(VA::autoFailover, failover);
    return message;
}

// ?1 user, ?2 an Api::GetVirtualAppReq: the Api::GetVirtualAppResp of the
// virtual app it names (every one for id 0) that the user may see.
int getVirtualApp(ProcedureCall& call, std::string* error) {
    Api::GetVirtualAppReq request;
    if (int rc = decode(request, call.args().at(1), "AppGetVirtualApp", error)) return rc;
    ListRights rights(call.args().at(0).asInt64(), true);
    if (long rc = rights.read(error)) return static_cast<int>(rc);
    std::vector<StoredVirtualApp> apps;
    if (int status = readVirtualApps(call, request.getint64(Api::GetVirtualAppReqFields::virtualAppId), apps))
        return *error = call.error(), status;
    std::vector<Api::VirtualApp> visible;
    for (const StoredVirtualApp& app : apps)
        if (inView(rights, app)) visible.push_back(messageOf(app));
    Api::GetVirtualAppResp response;
    response.setlistobject(Api::GetVirtualAppRespFields::virtualApps, visible);
    return call.answerXml(response, "AppGetVirtualApp", error);
}

// ?1 user, ?2 an Api::VirtualAppReq of operation 1: stores the state number
// and status text of the virtual app's failover record (its machines stay as
// they are). An unknown virtual app, or one out of the user's view, fails.
int virtualAppOperation(ProcedureCall& call, std::string* error) {
    Api::VirtualAppReq request;
    if (int rc = decode(request, call.args().at(1), "AppVirtualAppOperation", error)) return rc;
    const int64_t operation = request.getint64(Api::VirtualAppReqFields::operation);
    if (operation != kUpdateFailover) {
        *error = "AppVirtualAppOperation: operation " + std::to_string(operation) + " is not supported";
        return -1;
    }
    FkMessageBase* app = request.getObjectAccessor(false, Api::VirtualAppReqFields::virtualApp);
    const int64_t id = app ? virtualAppIdOf(app->getObjectAccessor(false, VA::entity)) : 0;
    ListRights rights(call.args().at(0).asInt64(), true);
    if (long rc = rights.read(error)) return static_cast<int>(rc);
    std::vector<StoredVirtualApp> stored;
    if (int status = readVirtualApps(call, id, stored)) return *error = call.error(), status;
    if (id == 0 || stored.empty() || !inView(rights, stored.front())) {
        *error = "AppVirtualAppOperation: virtual app " + std::to_string(id) + " does not exist";
        return -1;
    }
    FkMessageBase* failover = app->getObjectAccessor(false, VA::autoFailover);
    if (!failover) {
        *error = "AppVirtualAppOperation: the virtual app carries no failover record";
        return -1;
    }
    if (int status = call.execute("UPDATE App_VirtualApp SET failoverState = ?2, failoverStatus = ?3 WHERE id = ?1",
                                  {DbValue(id), DbValue(failover->getint64(Failover::state)),
                                   DbValue(failover->getstring(Failover::status))}))
        return *error = call.error(), status;
    return call.answerXml(Api::GenericResp(), "AppVirtualAppOperation", error);
}

// ?1 an Api::GetAutoFailoverCoordinatorReq: the Api::GetAutoFailoverCoordinatorResp
// naming the virtual app's coordinator client, empty when it has none.
int getAutoFailoverCoordinator(ProcedureCall& call, std::string* error) {
    Api::GetAutoFailoverCoordinatorReq request;
    if (int rc = decode(request, call.args().at(0), "AppGetAutoFailoverCoordinator", error)) return rc;
    const int64_t id =
        virtualAppIdOf(request.getObjectAccessor(false, Api::GetAutoFailoverCoordinatorReqFields::virtualApp));
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT c.id, c.name FROM App_VirtualApp v JOIN APP_Client c ON c.id = "
                                "v.coordinatorClientId WHERE v.id = ?1",
                                {DbValue(id)}, &rows))
        return *error = call.error(), status;
    Api::GetAutoFailoverCoordinatorResp response;
    if (!rows.empty()) {
        KzEntities::ClientEntity client;
        client.setint64(KzEntities::ClientEntityFields::clientId, rows[0][0].asInt64());
        client.setstring(KzEntities::ClientEntityFields::clientName, rows[0][1].asText());
        response.setObjectAccessor(Api::GetAutoFailoverCoordinatorRespFields::coordinator, client);
    }
    return call.answerXml(response, "AppGetAutoFailoverCoordinator", error);
}

ServerProcedureRegistration getVirtualAppBody("AppGetVirtualApp", getVirtualApp);
ServerProcedureRegistration virtualAppOperationBody("AppVirtualAppOperation", virtualAppOperation);
ServerProcedureRegistration coordinatorBody("AppGetAutoFailoverCoordinator", getAutoFailoverCoordinator);

}  // namespace
