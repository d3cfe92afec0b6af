// The deletion of the subclients a request lists, all of them or none.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/ListedEntityRequest.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"

namespace {

LibConfigSubClientProp::SubclientDeletion& subclientDeletion() {
    static LibConfigSubClientProp::SubclientDeletion deletion = nullptr;
    return deletion;
}

}  // namespace

void LibConfigSubClientProp::registerSubclientDeletion(SubclientDeletion deletion) { subclientDeletion() = deletion; }

int LibConfigSubClientProp::deleteListedSubclients(std::string& xml, BinaryBuffer*) {
    constexpr const char* kTag = "LibConfigSubClientProp::handleSubClientPropertiesRequest";
    if (!subclientDeletion()) return unavailable(kTag);
    App::DeleteSubClientRequest request;
    ListedEntityRequest listed;
    if (!readListedEntityRequest(request, xml, App::DeleteSubClientRequestFields::subclients,
                                 KzEntities::GenericEntityFields::subclientId, listed))
        return failWith(kEntityBadValue, "The delete-subclient request cannot be read.");
    DBtran tran;
    std::string reason;
    bool deleted = tran.startTran() == 0;
    if (!deleted) reason = tran.errorText();
    for (size_t i = 0; deleted && i < listed.ids.size(); ++i) {
        const unsigned long subclientId = listed.ids[i];
        deleted = subclientDeletion()(listed.userId, subclientId, &tran, reason);
        if (!deleted) EvDebug::Error(kTag, "Subclient [%lu] was not deleted: %s", subclientId, reason.c_str());
    }
    if (deleted && tran.commitTran(false) != 0) deleted = false, reason = tran.errorText();
    if (deleted) return commitOwn();
    tran.rollbackTran();
    xml = encodeGenericResponse(App::GenericResp(), kEntityBadArgument, reason);
    return failWith(kEntityBadArgument, reason);
}
