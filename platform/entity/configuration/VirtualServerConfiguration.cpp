// The configuration services of virtualization instances: the vendor account
// of an instance, the endpoints of a vCloud user group and the index server
// of VM backup sets.

#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/rows/DirectoryEntryRows.h"
#include "platform/entity/rows/InstanceConfigurationRows.h"
#include "platform/entity/rows/VmBackupSetRows.h"
#include "platform/event/EvExternal.h"

#include <openssl/crypto.h>

#include <string>
#include <vector>

int LibConfigInstanceProp::UpdateInstanceProperties(std::string& xml, BinaryBuffer*) {
    App::UpdateInstancePropertiesRequest request;
    if (request.unserialize(xml) != 0) return failWith(-1, "the instance update cannot be read");
    auto* properties = request.getObjectAccessor(false, App::UpdateInstancePropertiesRequestFields::properties);
    FkMessageBase* entity =
        properties ? properties->getObjectAccessor(false, App::InstancePropertiesFields::instance) : nullptr;
    if (!entity) return failWith(-1, "the instance update names no instance");
    const long long instanceId = entity->getint64(KzEntities::InstanceEntityFields::instanceId);
    const long long clientId = entity->getint64(KzEntities::InstanceEntityFields::clientId);
    const long long appTypeId = entity->getint64(KzEntities::InstanceEntityFields::appTypeId);
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = InstanceConfigurationRows::onClient(instanceId, clientId, appTypeId, rows, m_tran, error))
        return failWith(static_cast<int>(rc), error);
    if (rows.empty())
        return failWith(kEntityNotFound, "instance " + std::to_string(instanceId) + " of agent " +
                                             std::to_string(appTypeId) + " is not on client " +
                                             std::to_string(clientId));
    FkMessageBase* vs = properties->getObjectAccessor(false, App::InstancePropertiesFields::virtualServer);
    FkMessageBase* vendor =
        vs ? vs->getObjectAccessor(false, App::VirtualServerInstanceFields::vendorAccount) : nullptr;
    FkMessageBase* account = vendor ? vendor->getObjectAccessor(false, App::Record247Fields::account) : nullptr;
    if (account) {
        InstanceTypeVirtualServer instance(static_cast<unsigned long>(instanceId));
        // An empty user or password keeps the stored one, as the console's settings do.
        const std::string user = account->getstring(Common::UserPasswordFields::userName);
        if (!user.empty())
            if (int rc = instance.setVirtualServerUser(user, m_tran))
                return failWith(rc, "the instance's user cannot be stored");
        std::string plain;
        const FkProtectedText& password = account->getpstringobjectByRef(Common::UserPasswordFields::password);
        if (!EvExternal::plainTextOf(password, plain)) return failWith(-1, "the instance's password does not decrypt");
        int rc = plain.empty() ? 0 : instance.setVirtualServerPassword(plain, m_tran);
        OPENSSL_cleanse(plain.data(), plain.size());
        if (rc) return failWith(rc, "the instance's password cannot be stored");
        account->setpstringobject(Common::UserPasswordFields::password, FkProtectedText{});
    }
    if (request.serialize(xml) != 0) return failWith(-1, "the instance update's answer cannot be written");
    return commitOwn();
}

int LibConfigSecurityProp::updateUserGroup(std::string& xml, BinaryBuffer*) {
    App::UpdateUserGroupPropertiesRequest request;
    if (request.unserialize(xml) != 0) return failWith(-1, "the user-group update cannot be read");
    auto* groups = request.getlistobject<App::GroupInfo>(App::UpdateUserGroupPropertiesRequestFields::groups, false);
    if (!groups) return 0;
    // The groups are stored whole or not at all: the service's transaction is rolled back unless committed.
    for (App::GroupInfo& group : *groups) {
        namespace G = App::GroupInfoFields;
        FkMessageBase* entity = group.getObjectAccessor(false, G::userGroup);
        const long long groupId = entity ? entity->getint64(KzEntities::UserGroupEntityFields::userGroupId) : 0;
        std::vector<DbRow> rows;
        std::string error;
        if (long rc = DirectoryEntryRows::userGroup(groupId, rows, m_tran, error))
            return failWith(static_cast<int>(rc), error);
        if (rows.empty()) return failWith(kEntityNotFound, "user group " + std::to_string(groupId) + " does not exist");
        FkMessageBase* endpoint = group.getObjectAccessor(false, G::endpoint);
        if (!endpoint) continue;
        if (long rc = DirectoryEntryRows::setGroupEndpoint(groupId, endpoint->getint64(App::Record912Fields::kind),
                                                           endpoint->getstring(App::Record912Fields::sessionUrl),
                                                           endpoint->getstring(App::Record912Fields::sessionsUrl),
                                                           m_tran, error))
            return failWith(static_cast<int>(rc), error);
    }
    return commitOwn();
}

int LibConfigBackupSetProp::setIndexServerForBackupSets(const std::vector<std::string>& guids, int,
                                                        const std::string& indexServerName, DBtran* tran) {
    std::vector<DbRow> server;
    std::string error;
    if (long rc = ClientRows::named(indexServerName, server, tran, &error))
        return failWith(static_cast<int>(rc), error);
    if (server.empty()) return failWith(kEntityNotFound, "index server [" + indexServerName + "] is not a client");
    for (const std::string& guid : guids) {
        std::vector<DbRow> backupSet;
        if (long rc = VmBackupSetRows::withGuid(guid, backupSet, tran, error))
            return failWith(static_cast<int>(rc), error);
        if (backupSet.empty()) return failWith(kEntityNotFound, "no backup set has GUID [" + guid + "]");
        VirtualServerBackupSet entity(static_cast<unsigned long>(backupSet[0][0].asInt64()));
        if (int rc = entity.setProperties(EntityAccess::single("Index Server Client Id", server[0][0].asInt64()), tran))
            return failWith(rc, "the index server of backup set [" + guid + "] cannot be stored");
    }
    return commitOwn();
}
