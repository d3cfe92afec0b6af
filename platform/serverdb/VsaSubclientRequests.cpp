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
