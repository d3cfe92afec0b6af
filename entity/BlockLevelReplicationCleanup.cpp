// What a virtual-server subclient's deletion asks of block-level
// replication: its pairs are marked for deletion, and the discovered VM
// clients no longer name it.

#include "framework/EvAppMgr.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/App_ExecuteSP.h"
#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"

#include <string>
#include <vector>

namespace {

const long long kPairMarkedForDeletion = 2;  // BlrPair.flags

}  // namespace

// The flags are written on the thread's open transaction: inside a deletion
// they go only when it commits.
bool EvAppMgr::MarkBlrPairsForDeletion(unsigned long, unsigned long subclientId) {
    const char* tag = "EvAppMgr::MarkBlrPairsForDeletion";
    std::vector<DbRow> pairs;
    std::string error;
    if (dbQuery(nullptr, "SELECT id FROM BlrPair WHERE subClientId = ?1 AND flags & ?2 = 0 ORDER BY id",
                {subclientId, kPairMarkedForDeletion}, &pairs, &error) != 0) {
        EvDebug::Error(tag, "Error: Can't get the list of pairs from subclient [%lu], Details: [%s]", subclientId,
                       error.c_str());
        return false;
    }
    for (const DbRow& pair : pairs) {
        const int pairId = static_cast<int>(pair[0].asInt64());
        if (dbExecute(nullptr, "UPDATE BlrPair SET flags = flags | ?2 WHERE id = ?1", {pairId, kPairMarkedForDeletion},
                      &error) == 0)
            EvDebug::Debug(tag, "Pair id [%d] was marked for deletion", pairId);
        else
            EvDebug::Error(tag, "Pair id [%d] could not be marked for deletion. Error details: [%s]", pairId,
                           error.c_str());
    }
    return true;
}

bool EvAppMgr::RemoveSubClientIdForVMClients(unsigned long, unsigned long subclientId, DBtran* tran) {
    const char* tag = "EvAppMgr::RemoveSubClientIdForVMClients";
    App::SetVSASubclientForClients request;
    request.getObjectAccessor<KzEntities::SubClientEntity>(true, App::SetVSASubclientForClientsFields::subClient)
        ->setint64(KzEntities::SubClientEntityFields::subclientId, static_cast<int64_t>(subclientId));
    request.getlistobject<KzEntities::GenericEntity>(App::SetVSASubclientForClientsFields::clients, true);
    std::string text, response, error;
    if (request.serialize(text, true) != 0) {
        EvDebug::Error(tag, "The request for subclient [%lu] cannot be written", subclientId);
        return false;
    }
    if (int rc = App_ExecuteSP::executeStoredProcedure(request.getTagID(), text, response, tran, &error)) {
        EvDebug::Error(tag, "Error [%d] executing SetVSASubclientForClients for subclient [%lu]: %s", rc, subclientId,
                       error.c_str());
        return false;
    }
    App::GenericResp answer;
    if (answer.unserialize(response) != 0) {
        EvDebug::Error(tag, "The answer for subclient [%lu] cannot be read: %s", subclientId, response.c_str());
        return false;
    }
    std::string reason;
    if (long code = genericResponseCode(answer, &reason)) {
        EvDebug::Error(tag, "Error [%ld] removing subclient [%lu] from its VM clients: %s", code, subclientId,
                       reason.c_str());
        return false;
    }
    return true;
}
