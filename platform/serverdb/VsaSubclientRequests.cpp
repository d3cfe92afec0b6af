// The server side of the request that names the virtual-server subclient
// backing up discovered VM clients. A VM client names its subclient in its
// property "VSA Subclient Id"; the request with no client list takes the
// subclient off every VM client that names it.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/App_ExecuteSP.h"
#include "platform/db/DbSql.h"
#include "platform/msg/GenericResponse.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

int setVsaSubclientForClients(DBtran* tran, const std::string& requestText, std::string& responseText,
                              std::string& error) {
    App::SetVSASubclientForClients request;
    if (request.unserialize(requestText) != 0) {
        error = "the VSA subclient request cannot be read";
        return -1;
    }
    if (request.getlistobject<KzEntities::GenericEntity>(App::SetVSASubclientForClientsFields::clients, false) &&
        !request.getlistobject<KzEntities::GenericEntity>(App::SetVSASubclientForClientsFields::clients, false)
             ->empty()) {
        error = "the VSA subclient request only takes a subclient off its VM clients (an empty client list)";
        return -1;
    }
    KzEntities::SubClientEntity* subclient =
        request.getObjectAccessor<KzEntities::SubClientEntity>(false, App::SetVSASubclientForClientsFields::subClient);
    const int64_t subclientId = subclient ? subclient->getint64(KzEntities::SubClientEntityFields::subclientId) : 0;
    if (long rc = dbExecute(tran,
                            "UPDATE APP_ClientProp SET modified = ?2 WHERE attrName = 'VSA Subclient Id' AND "
                            "modified = 0 AND attrVal = CAST(?1 AS TEXT)",
                            {static_cast<long long>(subclientId), static_cast<long long>(std::time(nullptr))}, &error))
        return static_cast<int>(rc);
    responseText = encodeGenericResponse(App::GenericResp(), 0, "");
    return 0;
}

App_ExecuteSPRegistration vsaSubclientRunner(App::SetVSASubclientForClients().getTagID(), setVsaSubclientForClients);

}  // namespace

namespace {

// The client and instance owning the backup set that a VM's backup set
// (APP_VMBackupSet child) belongs to; error code 1 when it belongs to none.
int getVmParentInstanceId(DBtran* tran, const std::string& requestText, std::string& responseText, std::string& error) {
    App::GetVMParentInstanceIdReq request;
    if (request.unserialize(requestText) != 0) {
        error = "the VM parent request cannot be read";
        return -1;
    }
    auto* asked =
        request.getObjectAccessor<KzEntities::SubClientEntity>(false, App::GetVMParentInstanceIdReqFields::subclient);
    const int64_t backupSetId = asked ? asked->getint64(KzEntities::SubClientEntityFields::backupSetId) : 0;
    std::vector<DbRow> rows;
    if (long rc = dbQuery(tran,
                          "SELECT a.clientId, a.instance FROM APP_VMBackupSet v JOIN APP_Application a ON "
                          "a.backupSet = v.ParentBackupSetId WHERE v.ChildBackupSetId = ?1 ORDER BY a.id LIMIT 1",
                          {static_cast<long long>(backupSetId)}, &rows, &error))
        return static_cast<int>(rc);
    App::GetVMParentInstanceIdResp response;
    if (rows.empty()) {
        App::GenericResp* result =
            response.getObjectAccessor<App::GenericResp>(true, App::GetVMParentInstanceIdRespFields::result);
        result->setint64(App::GenericRespFields::errorCode, 1);
        result->setstring(App::GenericRespFields::errorMessage,
                          "Backup set [" + std::to_string(backupSetId) + "] belongs to no VM of an instance");
    } else {
        auto* owner = response.getObjectAccessor<KzEntities::SubClientEntity>(
            true, App::GetVMParentInstanceIdRespFields::subclient);
        owner->setint64(KzEntities::SubClientEntityFields::clientId, rows[0][0].asInt64());
        owner->setint64(KzEntities::SubClientEntityFields::instanceId, rows[0][1].asInt64());
    }
    if (response.serialize(responseText, true) != 0) {
        error = "the VM parent answer cannot be written";
        return -1;
    }
    return 0;
}

App_ExecuteSPRegistration vmParentRunner(App::GetVMParentInstanceIdReq().getTagID(), getVmParentInstanceId);

}  // namespace
