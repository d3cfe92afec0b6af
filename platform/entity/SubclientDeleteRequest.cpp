// The deletion of the subclients a request lists, all of them or none.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/entity/EntityPropertyServices.h"
#include "platform/entity/EntityStatus.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"

namespace {

LibConfigSubClientProp::SubclientDeletion& subclientDeletion() {
    static LibConfigSubClientProp::SubclientDeletion deletion = nullptr;
    return deletion;
}

}  // namespace

void LibConfigSubClientProp::registerSubclientDeletion(SubclientDeletion deletion) { subclientDeletion() = deletion; }

int LibConfigSubClientProp::handleSubClientPropertiesRequest(std::string& xml, BinaryBuffer*) {
    constexpr const char* kTag = "LibConfigSubClientProp::handleSubClientPropertiesRequest";
    if (m_errorCode) return static_cast<int>(m_errorCode);
    if (!subclientDeletion()) return unavailable(kTag);
    App::DeleteSubClientRequest request;
    if (request.unserialize(xml) != 0) return failWith(kEntityBadValue, "The delete-subclient request cannot be read.");
    FkMessageBase* header = request.getProcessinginstructioninfo(false);
    auto* user = header ? header->getObjectAccessor<KzEntities::UserEntity>(
                              false, KzEntities::ProcessingInstructionInfoFields::user)
                        : nullptr;
    const unsigned long userId =
        user ? static_cast<unsigned long>(user->getint64(KzEntities::UserEntityFields::id)) : 0;
    auto* subclients =
        request.getObjectAccessor<App::Associations>(false, App::DeleteSubClientRequestFields::subclients);
    auto* entities =
        subclients ? subclients->getlistobject<KzEntities::GenericEntity>(App::AssociationsFields::entities, false)
                   : nullptr;
    DBtran tran;
    std::string reason;
    bool deleted = tran.startTran() == 0;
    if (!deleted) reason = tran.errorText();
    for (size_t i = 0; deleted && entities && i < entities->size(); ++i) {
        const auto subclientId =
            static_cast<unsigned long>((*entities)[i].getint64(KzEntities::GenericEntityFields::subclientId));
        deleted = subclientDeletion()(userId, subclientId, &tran, reason);
        if (!deleted) EvDebug::Error(kTag, "Subclient [%lu] was not deleted: %s", subclientId, reason.c_str());
    }
    if (deleted && tran.commitTran(false) != 0) deleted = false, reason = tran.errorText();
    if (deleted) return commitOwn();
    tran.rollbackTran();
    xml = encodeGenericResponse(App::GenericResp(), kEntityBadArgument, reason);
    return failWith(kEntityBadArgument, reason);
}
