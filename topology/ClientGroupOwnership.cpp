// The owner and create-as accounts of a smart or automatic-membership group
// being created or changed: who owns it, whether the caller may hand it over
// or change its accounts, the accounts configured through the security
// service, and the creator written into the group row.

#include "Db/Proc/sec_updateUserCredentials.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "topology/ClientGroupMemberRights.h"
#include "topology/ClientGroupWriteState.h"

#include <optional>

namespace client_group_write {

namespace {

constexpr int kUserManagement = 107, kUserRight = 14, kGroupAssociation = 2572;

// The caller's name: the envelope's, else the stored one.
std::string callerName(const GroupWrite& w) {
    if (w.info->userName[0] != '\0') return w.info->userName;
    char name[1024] = {};
    EvExternal(0).getUserName(static_cast<unsigned long>(w.userId), name, w.tran);
    return name;
}

// Message `messageId` with the caller, the rights named and the group as its arguments.
std::string refusalText(const GroupWrite& w, int messageId, bool withAgentManagement) {
    EvEvent names;
    const std::string changeAssociations = names.evPrintf(Msg::GUIMSG_PERMISSION_CLIENT_GROUP_CHANGE_ASSOC);
    const std::string agentManagement = names.evPrintf(Msg::GUIMSG_CAPABILITY_MANAGE_APPLICATION_NAME);
    const std::string object = names.evPrintf(Msg::GUIMSG_SECURITY_OBJECT_CLIENT_GROUP_TYPE);
    char group[1024] = {};
    EvExternal(0).getServerGroupName(w.groupId, group, w.tran);
    EvEvent event;
    event << callerName(w).c_str() << changeAssociations.c_str();
    if (withAgentManagement) event << agentManagement.c_str();
    event << object.c_str() << group;
    return event.evPrintf(static_cast<unsigned long>(messageId));
}

// A manual group turned rule-based: the owner it keeps, or the caller's
// take-over of a group without creator.
int decideOwner(GroupWrite& w, EvSecurityCheck& security, std::optional<long long>& owner, int& operationType) {
    const int group = static_cast<int>(w.groupId);
    bool changeMembers = false;
    w.permission(changeMembers, kChangeMembers, kClientGroupEntity, group);
    if (!changeMembers || !w.fullEdit) {
        EvDebug::Error(kTag, "%s",
                       "User does not have both change client association and agent management permission. Hence will "
                       "not be allowed to change client group owner");
        return w.fail(Msg::GUIMSG_SECURITY_USER_NO_DUAL_CAPABILITIES,
                      refusalText(w, Msg::GUIMSG_SECURITY_USER_NO_DUAL_CAPABILITIES, true));
    }
    operationType = EvSecurityNew::kCreateAsSetUp;
    if (w.creatorFound != 0) {
        owner = w.creatorFound;
        return 0;
    }
    const unsigned long caller = static_cast<unsigned long>(w.userId);
    EvVisibilityCheck visibility(w.requestValue());
    const bool newSecurity = visibility.isNewSecurity();
    bool userRights = false;
    std::string userRightsRefusal;
    if (newSecurity)
        w.permission(userRights, kUserManagement, kClientGroupEntity, group, &userRightsRefusal);
    else
        userRights = visibility.canAdministerUser(caller, kLocalHalvorn) == 1 ||
                     visibility.userHasRight(caller, kUserRight, kGroupAssociation, group, kLocalHalvorn) == 1;
    const bool administer = security.canAdministerClientGroup(caller, kLocalHalvorn, group) == 1;
    if (userRights && administer) {
        owner = 0;
        return 0;
    }
    raiseClientGroupSecurityAlert(w.userId, administer ? visibility.getResponseString() : security.getResponseString());
    EvDebug::Error(kTag, "%s",
                   "Client group creator is not present and User does not have Administrative/User Management rights "
                   "on clientGroup hence can not be set as client group creator");
    std::string text = !administer   ? security.getResponseString()
                       : newSecurity ? userRightsRefusal
                                     : visibility.getResponseString();
    if (text.empty()) text = EvEvent().evPrintf(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION);
    return w.fail(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION, text);
}

// New create-as accounts of an update drop the members the old ones brought in.
int dropMembersForNewAccounts(GroupWrite& w) {
    bool changeMembers = false;
    w.permission(changeMembers, kChangeMembers, kClientGroupEntity, static_cast<int>(w.groupId));
    if (!changeMembers) {
        EvDebug::Error(kTag, "%s",
                       "User does not have change client association permission. Hence will not be allowed to change "
                       "client group owner");
        return w.fail(Msg::GUIMSG_SECURITY_USER_NO_CAPABILITIES_ON_OBJECT,
                      refusalText(w, Msg::GUIMSG_SECURITY_USER_NO_CAPABILITIES_ON_OBJECT, false));
    }
    EvDebug::DebugLvl(kTag, 10, "%s",
                      "This is an update operation with change of Create As info. So dropping the existing clients "
                      "from the client group before configuring the new Create As");
    KZClientGroup group(w.groupId);
    if (group.removeAllClients(w.tran) != 0) {
        EvDebug::Error(kTag, "Failed to drop the clients of client group [%lu]: %s", w.groupId,
                       group.getErrorString().c_str());
        return w.fail(Msg::GUIMSG_DBERROR, EvEvent().evPrintf(Msg::GUIMSG_DBERROR));
    }
    w.ownerReset = true;
    return 0;
}

// The creator after the configuration: credentials refreshed, the group row's user.
int recordCreatorNow(GroupWrite& w, EvSecurityCheck& security) {
    security.getClientGroupCreator(static_cast<long>(w.groupId), w.creatorNow, w.tran, true);
    if (w.creatorFound != 0) {
        if (int rc =
                runWithoutRows<Sec_updateUserCredentials, Sec_updateUserCredentials_t>(w.creatorFound, 1, w.tran)) {
            EvDebug::Error(kTag,
                           "DB Error[%ld]. Could not update user credentials for user[%d] after creating clientGroup.",
                           static_cast<long>(rc), w.creatorFound);
            return w.fail(Msg::GUIMSG_DBERROR, EvEvent().evPrintf(Msg::GUIMSG_DBERROR));
        }
        EvDebug::DebugLvl(kTag, 6, "Updated user credentials for users[Id:%d].", w.creatorFound);
    }
    if (security.getClientGroupCreator(static_cast<long>(w.groupId), w.creatorNow, w.tran, false) != 0) {
        EvDebug::Error(kTag, "Failed to read the creator of client group [%lu]: %s", w.groupId,
                       security.getResponseString().c_str());
        return w.fail(Msg::GUIMSG_DBERROR, EvEvent().evPrintf(Msg::GUIMSG_DBERROR));
    }
    EvDebug::DebugLvl(kTag, 6, "Set user[%d] as the creator of smart client group[%lu] in App_ClientGroup table.",
                      w.creatorNow, w.groupId);
    if (long rc = KZClientGroup(w.groupId).setCreator(static_cast<unsigned long>(w.creatorNow), w.tran)) {
        EvDebug::Error(kTag, "DB Error[%ld]. Could not update user [%d] as creator in APP_ClientGroup table.", rc,
                       w.creatorNow);
        return w.fail(Msg::GUIMSG_DBERROR, EvEvent().evPrintf(Msg::GUIMSG_DBERROR));
    }
    return 0;
}

}  // namespace

int configureRuleBasedOwner(GroupWrite& w) {
    auto* createAs = w.groupInfo->getObjectAccessor<App::CreateAsAccountInfo>(true, App::ClientGroupInfoFields::owner);
    EvSecurityCheck security(w.requestValue());
    int operationType = EvSecurityNew::kCreateAsSetUp;
    std::optional<long long> owner;
    if (!w.isCreate()) {
        operationType = EvSecurityNew::kCreateAsUpdate;
        if (security.getClientGroupCreator(static_cast<long>(w.groupId), w.creatorFound, w.tran, false) != 0) {
            EvDebug::Error(kTag, "Failed to read the creator of client group [%lu]: %s", w.groupId,
                           security.getResponseString().c_str());
            return w.fail(Msg::GUIMSG_DBERROR, EvEvent().evPrintf(Msg::GUIMSG_DBERROR));
        }
        if (!w.smartNow && !w.automaticNow)
            if (int rc = decideOwner(w, security, owner, operationType)) return rc;
        EvSecurityNew accounts(w.tran, static_cast<int>(w.locale));
        if (accounts.hasCreateAsInfoChanged(kClientGroupEntity, static_cast<int>(w.groupId), *createAs))
            if (int rc = dropMembersForNewAccounts(w)) return rc;
    }
    EvSecurityNew accounts(w.tran, static_cast<int>(w.locale));
    const int role = accounts.getClientGroupCreatorRoleId();
    if (accounts.configureCreateAsForEntity(static_cast<int>(w.userId), kClientGroupEntity, static_cast<int>(w.groupId),
                                            *createAs, role, operationType, owner ? &*owner : nullptr) != 0) {
        EvDebug::Error(kTag, "Cannot configure CreateAs for smart client group. Failed with error string [%s]",
                       accounts.getUTF8ErrorMessage().c_str());
        return w.fail(accounts.getErrorCode(), accounts.getErrorMessage());
    }
    if (w.isCreate()) w.ownerReset = true;
    return w.ownerReset ? recordCreatorNow(w, security) : 0;
}

}  // namespace client_group_write
