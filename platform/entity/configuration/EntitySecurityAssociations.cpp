// Security associations of one entity: the users and user groups that hold
// permissions on it, as rows of UMUserandGroupEntityAssociation.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/rows/SecurityAssociationRows.h"

#include <vector>

namespace {

// The association type a row of an entity of the console's entity types is
// kept under: clients and client groups have their own.
long long associationType(int entityType) {
    switch (entityType) {
    case 3: return 2009;
    case 28: return 2572;
    default: return entityType;
    }
}

template <class T>
const std::vector<T>& listOrNone(const std::vector<T>* list) {
    static const std::vector<T> none;
    return list ? *list : none;
}

}  // namespace

int EntityProperties::setSecurityNew(FkMessageBase& associations, bool, int entityType, unsigned long entityId, int,
                                     int, int, int, int, int, int, int, bool) {
    namespace Fields = App::SecurityAssociationFields;
    namespace Entity = KzEntities::GenericEntityFields;
    std::vector<App::SecurityAssociation>* list = associations.getlistobject<App::SecurityAssociation>(
        App::SecurityAssociationForEntityListFields::associations, false);
    if (!list) return 0;
    const long long type = associationType(entityType);
    for (App::SecurityAssociation& association : *list) {
        long long capabilities = 0;
        auto* permissionSet = association.getObjectAccessor<App::SecurityPermissionSet>(false, Fields::permissions);
        for (const KzEntities::GenericEntity& permission :
             listOrNone(permissionSet ? permissionSet->getlistobject<KzEntities::GenericEntity>(
                                            App::SecurityPermissionSetFields::permissions, false)
                                      : nullptr)) {
            const int64_t number = permission.getint64(Entity::permissionId);
            if (number < 0 || number > 63) {
                m_errorCode = 1;
                m_errorMessage = "Permission [" + std::to_string(number) + "] cannot be given on an entity";
                return 1;
            }
            capabilities |= 1LL << number;
        }
        const std::vector<KzEntities::GenericEntity>* holders =
            association.getlistobject<KzEntities::GenericEntity>(Fields::userOrGroup, false);
        // An association that names no one gives its permissions to the entity's owners.
        if (!holders || holders->empty()) {
            std::string error;
            if (long status = SecurityAssociationRows::grantOwners(capabilities, type, entityId, m_tran, error)) {
                m_errorCode = status;
                m_errorMessage = error;
                return static_cast<int>(status);
            }
            continue;
        }
        for (const KzEntities::GenericEntity& holder : *holders) {
            const long long userId = holder.getint64(Entity::userId), groupId = holder.getint64(Entity::userGroupId);
            if (userId == 0 && groupId == 0) continue;
            std::string error;
            long status = SecurityAssociationRows::removeHolder(type, entityId, userId, groupId, m_tran, error);
            if (status == 0)
                status =
                    SecurityAssociationRows::addHolder(userId, groupId, capabilities, type, entityId, m_tran, error);
            if (status) {
                m_errorCode = status;
                m_errorMessage = error;
                return static_cast<int>(status);
            }
        }
    }
    return 0;
}
