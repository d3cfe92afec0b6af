// What a virtual-server subclient's deletion asks of block-level
// replication: its pairs are marked for deletion, and the discovered VM
// clients no longer name it.

#include "entity/deletion/EntityDeletionHandlers.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/App_ExecuteSP.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/services/BlrRecords.h"

#include <list>
#include <string>

// The pair store writes on the thread's open transaction: inside a deletion
// the flags go only when it commits.
bool EntityDeletionHandlers::MarkBlrPairsForDeletion(unsigned long, unsigned long subclientId) {
    const char* tag = "MarkBlrPairsForDeletion";
    BlrDB store;
    BlrDB::Pair filter;
    filter.subclientId = static_cast<int32_t>(subclientId);
    std::list<BlrDB::Pair> pairs;
    if (CYulError listed = store.getPairs(filter, pairs); listed.IsError()) {
        EvDebug::Debug(tag, "Error: Can't get the list of pairs from subclient [%lu], Details: [%s]", subclientId,
                       listed.AsString().c_str());
        return false;
    }
    for (const BlrDB::Pair& pair : pairs) {
        if (pair.flags & BlrDB::PAIR_FLAG_DELETE) continue;
        if (CYulError marked = store.addPairFlags(pair.pairId, BlrDB::PAIR_FLAG_DELETE); marked.IsError())
            EvDebug::Debug(tag, "Pair id [%d] could not be marked for deletion. Error details: [%s]", pair.pairId,
                           marked.AsString().c_str());
        else
            EvDebug::Debug(tag, "Pair id [%d] was marked for deletion", pair.pairId);
    }
    return true;
}

bool EntityDeletionHandlers::RemoveSubClientIdForVMClients(unsigned long, unsigned long subclientId, DBtran* tran) {
    const char* tag = "RemoveSubClientIdForVMClients";
    EvEvent event;
    App::SetVSASubclientForClients request;
    request.getObjectAccessor<KzEntities::SubClientEntity>(true, App::SetVSASubclientForClientsFields::subClient)
        ->setint64(KzEntities::SubClientEntityFields::subclientId, static_cast<int64_t>(subclientId));
    request.getlistobject<KzEntities::GenericEntity>(App::SetVSASubclientForClientsFields::clients, true);
    std::string text, response, error;
    request.serialize(text, true);
    event.Debug(tag, "%s", "Removing the VSA subclientId for all the associated discovered VM clients.");
    event.DebugLvl(tag, 3, "Input XML: [%s]", text.c_str());
    if (int rc = App_ExecuteSP::executeStoredProcedure(request.getTagID(), text, response, tran, &error)) {
        event.Error(tag, "Error [%d:%s] returned from App_ExecuteSP::executeStoredProcedure.", rc, error.c_str());
        return false;
    }
    App::GenericResp answer;
    if (int rc = answer.unserialize(response)) {
        event.Error(tag, "Error[%d] returned during Unserialization of XML[%s].", rc, response.c_str());
        return false;
    }
    std::string reason;
    if (long code = genericResponseCode(answer, &reason)) {
        event.Error(tag, "Error[%ld:%s] returned while removing the subclient id for the associated VM clients.", code,
                    reason.c_str());
        return false;
    }
    return true;
}
