#include "platform/entity/ListedEntityRequest.h"

#include "msg/App.h"
#include "msg/KzEntities.h"

bool readListedEntityRequest(FkMessageBase& request, const std::string& xml, const FkField& associations,
                             const FkField& idField, ListedEntityRequest& read) {
    if (request.unserialize(xml) != 0) return false;
    FkMessageBase* header = request.getProcessinginstructioninfo(false);
    auto* user = header ? header->getObjectAccessor<KzEntities::UserEntity>(
                              false, KzEntities::ProcessingInstructionInfoFields::user)
                        : nullptr;
    read.userId = user ? static_cast<unsigned long>(user->getint64(KzEntities::UserEntityFields::id)) : 0;
    auto* listed = request.getObjectAccessor<App::Associations>(false, associations);
    auto* entities =
        listed ? listed->getlistobject<KzEntities::GenericEntity>(App::AssociationsFields::entities, false) : nullptr;
    if (entities)
        for (const KzEntities::GenericEntity& entity : *entities)
            read.ids.push_back(static_cast<unsigned long>(entity.getint64(idField)));
    return true;
}
