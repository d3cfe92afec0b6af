// Operations 1 and 2 of the client-group request: a group created or
// changed in one transaction of the handler's own (the row, its members, the
// creator of a manual group or the owner of a rule-based one, its common
// properties, its rules or their clean-up, the Brankels' power management,
// the registry push's work items), then, for an update, the Brankels'
// follow-ups after the commit.

#include "topology/ClientGroupWrite.h"
#include "Db/Cursor/CGUpdateProp.h"
#include "Db/Proc/AppSCGCleanUp.h"
#include "Db/Proc/sec_setClientGroupCreator.h"
#include "Db/Proc/sec_updateUserCredentials.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/FrameTransaction.h"
#include "framework/GenericRespAnswers.h"
#include "framework/XmlErrors.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtable.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/ClientGroupAssoc.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/msg/XMLSerializer.h"
#include "platform/net/EvReturnData.h"
#include "platform/security/EvSecurityNew.h"
#include "topology/ClientGroupMemberRights.h"
#include "topology/ClientGroupMembership.h"
#include "topology/ClientGroupRegistryPush.h"
#include "topology/ClientGroupWriteState.h"
#include "topology/TopologyHandlers.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace client_group_write {
namespace {

// kEmptyName is failed without a text, so setClientGroup leaves the wording to
// SetGenericRespForCGSet. kDuplicateStatus is the one status of the row's creation that gets a
// text of its own, naming the group.
constexpr int kEmptyName = 1000, kDuplicateStatus = 50209;
// A group that is being created has no id to ask a right on, so kCreateGroups is asked on an
// entity of type kHalvornEntity with the id kLocalHalvorn.
constexpr int kCreateGroups = 179, kHalvornEntity = 1;
constexpr int kTestFailover = 1306, kLastModifiedBy = 3200;
constexpr int kCommandLineSource = 13;

// The list operations of a request's member list.
enum ListOperation : long long { kNoChange = 0, kReplace = 1, kAdd = 2, kRemoveAll = 4 };

// An absent field and a stored 0 both read as false here, so callers test isSet first: otherwise a
// field left out of the request would switch the option off.
bool flagOf(FkMessageBase& message, const FkField& field) { return message.getint64(field) != 0; }

// Takes its list by value, so the caller's list keeps the order of the request while the copy
// meets the ascending order that std::set_difference requires.
std::list<unsigned long> sorted(std::list<unsigned long> list) {
    list.sort();
    return list;
}

// The group's members now, sorted, into `members`: 0, or the request failed
// when they cannot be read (the changes of the membership come from them).
int membersOf(GroupWrite& w, std::list<unsigned long>& members) {
    members.clear();
    if (int rc = readGroupMembers(w.groupId, w.tran, members)) {
        EvDebug::Error(kTag, "Error [%d]. Failed to read the members of the client group [%lu]", rc, w.groupId);
        return w.fail(Msg::GUIMSG_DBERROR, EvEvent().evPrintf(Msg::GUIMSG_DBERROR));
    }
    // writeMembers and runRules pass this list to std::set_difference, whose result is undefined
    // for unsorted ranges.
    members.sort();
    return 0;
}

// Status 1004 counts as success; any other non-zero status goes back to the caller. The callers
// weigh it differently: the test failover mark fails the request, the last-modified mark is just
// logged.
int updateGroupProperty(unsigned long groupId, int property, int value, DBtran* tran) {
    CGUpdateProp update(tran);
    update.setValues(static_cast<int>(groupId), property, value, "");
    const int status = getOneRow(&update, false, -1, 0);
    return status == 1004 ? 0 : status;
}

// A create needs one right and is refused without it. An update refused the edit right gets a
// second chance: the validator may accept a reduced form of the request, which then goes on with
// fullEdit off. The permission calls use w.tran, so the transaction must have been started.
int checkRights(TopologyHandlers& manager, GroupWrite& w) {
    std::string refusal;
    bool allowed = false;
    if (w.isCreate()) {
        w.permission(allowed, kCreateGroups, kHalvornEntity, kLocalHalvorn, &refusal);
        if (!allowed) {
            EvDebug::Error(kTag, "%s", "Error. User does not have create Client Group rights on halvorn");
            return w.fail(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION, refusal);
        }
        return 0;
    }
    w.permission(allowed, kEditGroup, kClientGroupEntity, static_cast<int>(w.groupId), &refusal);
    if (allowed) return 0;
    // The alert goes out on the first refusal, before the validator is asked, so an update that is
    // then accepted in its reduced form has raised it too.
    raiseClientGroupSecurityAlert(w.userId, refusal);
    App::GenericResp validation;
    // The validator accepts with 1, not with 0. On any other value its own text is preferred, and
    // the refusal of the permission check fills in when that text is empty.
    if (manager.validateUpdateClientGrpReq(w.userId, w.locale, w.request, validation) != 1) {
        std::string text;
        genericResponseCode(validation, &text);
        return w.fail(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION, text.empty() ? refusal : text);
    }
    // The reduced request replaced the caller's.
    w.groupInfo =
        w.request.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
    // The entity hangs below groupInfo, so it has to be fetched again after groupInfo; the
    // pointers taken when the GroupWrite was built belong to the request as it was before
    // validation.
    w.entity =
        w.groupInfo->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup);
    // With fullEdit off, writeRow does not update the row and writeCommonProperties does nothing,
    // while the member, option and rule steps still run.
    w.fullEdit = false;
    return 0;
}

// Builds the group object that the later steps stage their changes on, and settles w.finalName,
// the name used in the row, the logs and the answer. A create needs a name in the request; an
// update loads the existing group first.
int prepareEntity(GroupWrite& w, std::unique_ptr<KZClientGroup>& group) {
    const std::string name = w.entity->getstring(KzEntities::ClientGroupEntityFields::clientGroupName);
    if (w.isCreate()) {
        EvDebug::DebugLvl(kTag, 7, "%s", "Create client group");
        if (name.empty()) {
            EvDebug::Error(kTag, "%s", "Error. Failed to perform client group request.");
            return w.fail(kEmptyName);
        }
        group = std::make_unique<KZClientGroup>(kLocalHalvorn, name);
        w.finalName = name;
    } else {
        EvDebug::DebugLvl(kTag, 7, "%s", "Update client group");
        group = std::make_unique<KZClientGroup>(w.groupId);
        if (group->lookup(w.tran) != 0) {
            EvDebug::Error(kTag,
                           "AppManager Failed to lookup the server group with id [%lu] in the database. Error [%s]",
                           w.groupId, group->getErrorString().c_str());
            return w.fail(Msg::GUIMSG_GENERIC_FAILURE);
        }
        w.finalName = name;
        // With clientGroupName "A" and newName "B" the group is renamed to "B". A newName that is
        // set but empty falls back to "A", and when both are empty the request fails. Without
        // newName no rename is staged and the final name is "A".
        if (w.entity->isSet(KzEntities::ClientGroupEntityFields::newName)) {
            std::string newName = w.entity->getstring(KzEntities::ClientGroupEntityFields::newName);
            if (newName.empty()) newName = name;
            if (newName.empty()) {
                EvDebug::Error(kTag, "%s", "Error. Failed to perform client group request.");
                return w.fail(kEmptyName);
            }
            group->setName(newName);
            w.finalName = newName;
        }
        // Reached with an empty name when the update carries neither a name nor newName, for
        // instance when it identifies the group by id alone; the stored name then serves for
        // messages and for the request's entity.
        if (w.finalName.empty()) group->getName(w.finalName, w.tran);
    }
    if (w.groupInfo->isSet(App::ClientGroupInfoFields::description))
        group->setDescription(w.groupInfo->getstring(App::ClientGroupInfoFields::description));
    group->setorigHJId(kLocalHalvorn);
    group->setUserId(static_cast<unsigned long>(w.userId));
    return 0;
}

// Compares what the group is now with what the request asks for and stages the differences on the
// group object, so it must run before writeRow. On a create the "now" flags keep their false
// defaults. The smart and automatic results decide in the later steps who makes the members.
int stageFlags(GroupWrite& w, KZClientGroup& group) {
    if (!w.isCreate()) {
        bool company = false, plan = false;
        if (int rc = group.isSmartClientGroup(w.smartNow, w.tran)) return w.fail(rc, group.getErrorString());
        if (int rc = group.isAutomaticMembershipGroup(w.automaticNow, w.tran))
            return w.fail(rc, group.getErrorString());
        if (int rc = group.isDiscoveredClientGroup(w.discoveredNow, w.tran)) return w.fail(rc, group.getErrorString());
        group.isCompanyClientGroup(company, w.tran);
        group.isPlanClientGroup(plan, w.tran);
        // The present state is the default, so an update that does not mention the flag keeps the
        // group as it is and cannot be mistaken for a conversion to a manual group.
        w.smartRequested = w.smartNow;
        if (w.groupInfo->isSet(App::ClientGroupInfoFields::isSmartClientGroup))
            w.smartRequested = flagOf(*w.groupInfo, App::ClientGroupInfoFields::isSmartClientGroup);
        // All three conditions are needed: a company group that is smart and receives
        // isSmartClientGroup 0 is refused, but the same group with the field absent has
        // smartRequested true and passes.
        if (company && w.smartNow && !w.smartRequested) {
            EvDebug::Error(kTag, "SCG Id: [%lu] is a company SCG. Cannot convert from SCG to MCG.", w.groupId);
            return w.fail(Msg::GUIMSG_CANNOT_EDIT_COMPANY_SCG, EvEvent().evPrintf(Msg::GUIMSG_CANNOT_EDIT_COMPANY_SCG));
        }
        if (plan && w.smartNow && !w.smartRequested) {
            EvDebug::Error(kTag, "SCG Id: [%lu] is a plan SCG. Cannot convert from SCG to MCG.", w.groupId);
            return w.fail(Msg::GUIMSG_CANNOT_EDIT_PLAN_SCG, EvEvent().evPrintf(Msg::GUIMSG_CANNOT_EDIT_PLAN_SCG));
        }
        // A group turned manual is no longer smart, so that its rule data goes.
        if (w.smartNow && !w.smartRequested) group.setSmartClientGroup(false);
    } else if (w.groupInfo->isSet(App::ClientGroupInfoFields::isSmartClientGroup)) {
        w.smartRequested = flagOf(*w.groupInfo, App::ClientGroupInfoFields::isSmartClientGroup);
    }
    w.automaticRequested = w.automaticNow;
    if (w.groupInfo->isSet(App::ClientGroupInfoFields::automaticMembership)) {
        w.automaticRequested = flagOf(*w.groupInfo, App::ClientGroupInfoFields::automaticMembership);
        // The setter or resetter runs just on a real change. On a create automaticNow is false, so
        // a requested 1 sets the property and a requested 0 does nothing.
        if (w.automaticRequested != w.automaticNow) {
            if (w.automaticRequested)
                group.setAutomaticMembershipGroup();
            else
                group.resetAutomaticMembershipGroup();
        }
    }
    // Three outcomes: absent leaves the option alone, non-zero enables it, zero disables it. The
    // distributed-system flag below works in the same way.
    if (w.groupInfo->isSet(App::ClientGroupInfoFields::isHalvornGroup)) {
        if (flagOf(*w.groupInfo, App::ClientGroupInfoFields::isHalvornGroup))
            group.enableHalvornGroup(w.tran);
        else
            group.disableHalvornGroup(w.tran);
    }
    if (w.groupInfo->isSet(App::ClientGroupInfoFields::isDistributedSystem)) {
        if (flagOf(*w.groupInfo, App::ClientGroupInfoFields::isDistributedSystem))
            group.setIsDistributedSystemClientGroup();
        else
            group.resetIsDistributedSystemClientGroup();
    }
    return 0;
}

// Saves the staged group. For a create this is also where w.groupId gets its value, which the
// member, creator, property and rule steps need, so none of them can move ahead of it.
int writeRow(GroupWrite& w, KZClientGroup& group, App::PerformClientGroupResp& created) {
    if (!w.isCreate()) {
        if (!w.fullEdit) return 0;
        if (int rc = group.update(w.tran)) {
            EvDebug::Error(kTag, "Error. Failed to update clientGroup [%s]. DB error during updating. Error [%ld]",
                           w.finalName.c_str(), static_cast<long>(rc));
            return w.fail(rc, group.getErrorString());
        }
        return 0;
    }
    if (int rc = group.create(w.tran)) {
        EvDebug::Error(kTag, "Error. Failed to create clientGroup [%s]. DB error during creation. Error [%ld]",
                       w.finalName.c_str(), static_cast<long>(rc));
        // A name conflict is the user's to solve, so its text names the group; other statuses pass
        // on the error string of the group object.
        if (rc != kDuplicateStatus) return w.fail(rc, group.getErrorString());
        EvEvent event;
        event << w.finalName.c_str();
        return w.fail(rc, event.evPrintf(Msg::GUIMSG_CLIENT_GROUP_DUPLICATE_NAME));
    }
    // The id exists once the row does. Should it still be 0 after this call, setClientGroup turns
    // the request into a failure after the last step, before anything is committed.
    group.getClientGroupId(w.groupId, w.tran);
    w.push->clientGroupId = w.groupId;
    // A successful create answers with this message, so the caller learns the new id and the final
    // name from it.
    auto* entity =
        created.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupRespFields::clientGroupInfo)
            ->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup);
    entity->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, static_cast<int64_t>(w.groupId));
    entity->setstring(KzEntities::ClientGroupEntityFields::clientGroupName, w.finalName);
    return 0;
}

// Applies the request's member list to a manual group. For a smart or automatic group the list in
// the request is ignored. The differences worked out here also fill the registry push lists, which
// are used after the commit as well.
int writeMembers(GroupWrite& w) {
    if (w.smartRequested || w.automaticRequested) {
        // A new group has no earlier members, so membersBefore stays empty and runRules later
        // reports each client the rules bring in as added.
        if (w.isCreate()) return 0;
        // The rules make the members: the list before them gives the changes.
        if (w.smartRequested)
            if (int rc = membersOf(w, w.membersBefore)) return rc;
        // Members that rules or discovery brought in do not stay in an automatic group.
        if (w.automaticRequested && (w.smartNow || w.discoveredNow)) {
            KZClientGroup group(w.groupId);
            if (int rc = group.removeAllClients(w.tran)) {
                EvDebug::Error(kTag, "Error [%d]. Failed to remove the members of the group [%s]: %s", rc,
                               w.finalName.c_str(), group.getErrorString().c_str());
                return w.fail(Msg::GUIMSG_DBERROR, EvEvent().evPrintf(Msg::GUIMSG_DBERROR));
            }
        }
        return 0;
    }
    // Entries without a positive id are dropped: ids 5, 0 and 7 leave 5 and 7. This happens before
    // the default operation is chosen, so a list holding nothing but such entries counts as empty.
    std::list<unsigned long> requested;
    if (auto* clients =
            w.groupInfo->getlistobject<KzEntities::ClientEntity>(App::ClientGroupInfoFields::associatedClients, false))
        for (KzEntities::ClientEntity& client : *clients)
            if (int64_t id = client.getint64(KzEntities::ClientEntityFields::clientId); id > 0)
                requested.push_back(static_cast<unsigned long>(id));
    // A list without an operation type means replace. An explicit type wins, even over an empty
    // list: kReplace with no clients on an update takes out the present members, since none of
    // them is wanted.
    long long operation = requested.empty() ? kNoChange : kReplace;
    if (w.groupInfo->isSet(App::ClientGroupInfoFields::associatedClientsOperationType))
        operation = w.groupInfo->getint64(App::ClientGroupInfoFields::associatedClientsOperationType);
    if (operation == kNoChange || (w.isCreate() && requested.empty())) return 0;
    EvDebug::DebugLvl(kTag, 7, "Set associated clients with client group with list operation type set to :[%d]",
                      static_cast<int>(operation));
    if (int rc = membersOf(w, w.membersBefore)) return rc;
    *w.push->requestedClients = requested;
    const std::list<unsigned long> wanted = sorted(requested);
    std::list<unsigned long> added, removed;
    // With members 1, 2, 3 and a request for 2, 3, 4, kReplace adds 4 and removes 1, kAdd adds 2,
    // 3 and 4, and kRemoveAll removes 1, 2 and 3 whatever the request lists. Any other value
    // removes the requested 2, 3 and 4.
    switch (operation) {
    case kReplace:
        std::set_difference(wanted.begin(), wanted.end(), w.membersBefore.begin(), w.membersBefore.end(),
                            std::back_inserter(added));
        std::set_difference(w.membersBefore.begin(), w.membersBefore.end(), wanted.begin(), wanted.end(),
                            std::back_inserter(removed));
        break;
    // The present members are not subtracted here, so a client that already belongs to the group
    // still goes through the rights check and into the push list.
    case kAdd: added = wanted; break;
    case kRemoveAll: removed = w.membersBefore; break;
    default: removed = wanted;
    }
    // std::list::unique drops equal neighbours alone, which is enough because both lists come from
    // sorted ones: a request for 4, 4 ends as a single 4.
    added.unique();
    removed.unique();
    // Members that rules or discovery made become listed ones: every listed client is checked.
    const bool ruleMembersNow = w.smartNow || w.automaticNow;
    // Without changes a group that was manual already is done. One that was smart or automatic
    // until now goes on to the member rights check even when the requested list equals its present
    // members.
    if (added.empty() && removed.empty() && !ruleMembersNow) return 0;
    *w.push->addedClients = added;
    *w.push->removedClients = removed;
    // On an update, changing members needs a right of its own besides the edit right. A create is
    // exempt, as its caller has already passed the check for creating groups.
    if (!w.isCreate() && (!added.empty() || !removed.empty())) {
        std::string refusal;
        bool allowed = false;
        w.permission(allowed, kChangeMembers, kClientGroupEntity, static_cast<int>(w.groupId), &refusal);
        if (!allowed) {
            raiseClientGroupSecurityAlert(w.userId, refusal);
            EvDebug::Error(kTag, "%s",
                           "User does not have Change Client Associations rights on clientGroup to edit the clients "
                           "associated.");
            return w.fail(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION,
                          refusal.empty() ? EvEvent().evPrintf(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION) : refusal);
        }
    }
    std::string requestText, text;
    w.request.serialize(requestText, true);
    // For a group leaving rule-made membership the whole wanted list is checked instead of just
    // the additions. With members 1, 2 and a request for 1, 2, 3 that means 1, 2 and 3; a manual
    // group would have 3 checked. This comes before the first association is written.
    if (int rc = checkClientGroupMemberRights(w.userId, w.info->userName, w.groupId, w.locale, requestText,
                                              ruleMembersNow ? wanted : added, removed, w.tran, text))
        return w.fail(rc, text);
    ClientGroupAssoc association;
    if (!removed.empty())
        if (int rc = association.removeClient(w.groupId, removed, 1, w.tran)) {
            EvDebug::Error(kTag, "Error. Failed to remove the client association list for the group [%s]. Error [%s]",
                           w.finalName.c_str(), association.getErrorString().c_str());
            return w.fail(rc, association.getErrorString());
        }
    if (!added.empty())
        if (int rc = association.setClientList(w.groupId, added, 1, w.tran)) {
            EvDebug::Error(kTag, "Error. Failed to add the client association list for the group [%s]. Error [%s]",
                           w.finalName.c_str(), association.getErrorString().c_str());
            return w.fail(rc, association.getErrorString());
        }
    return 0;
}

int writeCreatorAndOptions(GroupWrite& w) {
    // Puts the id and final name into the request itself, because the later steps hand that
    // request on: SetClientGroupCommonProperties receives it, and runRules serializes it for the
    // rule handler. Without this a create would pass on a request lacking the id of its new group.
    w.entity->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, static_cast<int64_t>(w.groupId));
    w.entity->setstring(KzEntities::ClientGroupEntityFields::clientGroupName, w.finalName);
    if (w.groupInfo->isSet(App::ClientGroupInfoFields::isHtmlDescription)) {
        const bool html = flagOf(*w.groupInfo, App::ClientGroupInfoFields::isHtmlDescription);
        EvDebug::DebugLvl(kTag, 7, "Setting isHtmlDescription option [%d] for clientGroup [%lu]", html ? 1 : 0,
                          w.groupId);
        if (int rc = setIsHtmlDescriptionOption(static_cast<int>(w.groupId), html, w.tran)) {
            EvDebug::Error(kTag, "Failed to insert row into app_componentProp table. DB error code [%d]", rc);
            return w.fail(Msg::GUIMSG_DBERROR, EvEvent().evPrintf(Msg::GUIMSG_DBERROR));
        }
    }
    // Only a new manual group gets its creator here; smart and automatic groups have their owner
    // set in writeOwner. The credentials update follows the creator's row, and a failure of either
    // one rolls the whole create back.
    if (w.isCreate() && !w.smartRequested && !w.automaticRequested) {
        const int caller = static_cast<int>(w.userId);
        if (int rc = runWithoutRows<Sec_setClientGroupCreator, Sec_setClientGroupCreator_t>(
                caller, static_cast<int>(w.groupId), w.tran)) {
            EvDebug::Error(kTag,
                           "DB Error[%d]. Could not create the client group creator in "
                           "UMUserandGroupEntityAssociation table.",
                           rc);
            return w.fail(Msg::GUIMSG_DBERROR, EvEvent().evPrintf(Msg::GUIMSG_DBERROR));
        }
        EvDebug::DebugLvl(kTag, 6, "Set user[%ld] as the creator of client group[%lu].", w.userId, w.groupId);
        if (int rc = runWithoutRows<Sec_updateUserCredentials, Sec_updateUserCredentials_t>(caller, 1, w.tran)) {
            EvDebug::Error(kTag,
                           "DB Error[%d]. Could not update user credentials for user[%lu] after creating "
                           "clientGroup.",
                           rc, static_cast<unsigned long>(w.userId));
            return w.fail(Msg::GUIMSG_DBERROR, EvEvent().evPrintf(Msg::GUIMSG_DBERROR));
        }
        EvDebug::DebugLvl(kTag, 6, "Updated user credentials for user[Id:%lu].", static_cast<unsigned long>(w.userId));
    }
    if (w.isCreate() && w.groupInfo->getint64(App::ClientGroupInfoFields::systemCreatedForTestFailover) != 0)
        if (int rc = updateGroupProperty(w.groupId, kTestFailover, 1, w.tran)) {
            EvDebug::Error(kTag, "Error [%d] setting system created for test failover property for client group [%lu]",
                           rc, w.groupId);
            return w.fail(Msg::GUIMSG_DBERROR, EvEvent().evPrintf(Msg::GUIMSG_DBERROR));
        }
    return 0;
}

// Hands the remaining properties to the handler and translates its answer. A security error is
// reworded with the user, the two capabilities and the group, and raises an alert; other errors
// keep the handler's code and text.
int writeCommonProperties(TopologyHandlers& manager, GroupWrite& w, KZClientGroup& group,
                          App::PerformClientGroupResp& created) {
    if (!w.fullEdit) return 0;
    App::GenericResp answer;
    bool keysChanged = false;
    manager.SetClientGroupCommonProperties(w.userId, w.locale, w.request, created, answer, keysChanged,
                                           w.info->requesterType == kCommandLineSource, w.tran);
    // Kept for queueRegistryPush: changed keys are enough to queue a push even when no member came
    // or went.
    w.push->registryKeysChanged = keysChanged;
    std::string text;
    const int code = static_cast<int>(genericResponseCode(answer, &text));
    if (code == 0) return 0;
    if (code != Msg::GUIMSG_SECURITYERR) return w.fail(code, text);
    EvEvent event;
    // These names are formatted while the event holds no arguments yet. The five values streamed
    // in afterwards belong to the final message, so their order must match its placeholders.
    const std::string administrative = event.evPrintf(Msg::GUIMSG_CAPABILITY_SCHEDULE_ADMIN_NAME);
    const std::string users = event.evPrintf(Msg::GUIMSG_CAPABILITY_MANAGE_USER_NAME);
    const std::string object = event.evPrintf(Msg::GUIMSG_SECURITY_CLIENT_GROUP);
    std::string name;
    group.getName(name, w.tran);
    event << w.info->userName << administrative.c_str() << users.c_str() << object.c_str() << name.c_str();
    const std::string composed = event.evPrintf(Msg::GUIMSG_SECURITY_USER_NO_DUAL_CAPABILITIES);
    EvDebug::Error(kTag, "%s",
                   "User does not have required rights[Administrative Mgmt and User Mgmt] on clientGroup to edit the "
                   "associated user groups.");
    raiseClientGroupSecurityAlert(w.userId, composed);
    return w.fail(code, composed);
}

// The owner and create-as accounts of a rule-based group; new ownership asks the edit right again.
int writeOwner(GroupWrite& w) {
    if (!w.smartRequested && !w.automaticRequested) return 0;
    if (int rc = configureRuleBasedOwner(w)) return rc;
    // The answer replaces fullEdit and is false on any error. writeCommonProperties runs next, so
    // a caller who lacks the edit right under the new ownership has that step skipped instead of
    // the request failed. A create keeps fullEdit on.
    if (w.ownerReset && !w.isCreate())
        w.permission(w.fullEdit, kEditGroup, kClientGroupEntity, static_cast<int>(w.groupId));
    return 0;
}

// The rules of a smart group (as its creator after an owner reset), with the
// registry push lists from the members they made: 0, or the code with the
// request failed.
int runRules(TopologyHandlers& manager, GroupWrite& w, long owner) {
    // This string works in both directions: it goes in as the serialized request and is parsed
    // below as the handler's reply.
    std::string text;
    w.request.serialize(text, true);
    // The status is not acted on at once, since the reply may carry a more precise code and text;
    // it is tested in the last line, after the reply has been read.
    const int status = manager.scgHandleRequest(owner, w.requestValue(), text, w.request, w.tran);
    std::list<unsigned long> now;
    if (int rc = membersOf(w, now)) return rc;
    w.push->removedClients->clear();
    // With members 1, 2 before and 2, 3 after the rules, 1 goes into the removed list and 3 into
    // the added one. Both inputs are sorted by membersOf.
    std::set_difference(w.membersBefore.begin(), w.membersBefore.end(), now.begin(), now.end(),
                        std::back_inserter(*w.push->removedClients));
    w.push->addedClients->clear();
    std::set_difference(now.begin(), now.end(), w.membersBefore.begin(), w.membersBefore.end(),
                        std::back_inserter(*w.push->addedClients));
    *w.push->requestedClients = now;
    // A failure answers App::GenericResp; success the group with its members.
    App::GenericResp answer;
    std::string tag;
    uint32_t key = 0;
    // The tag id tells the two kinds of reply apart. Just a generic response is unserialized, to
    // get its code; a reply with another tag counts as the success form, and its content is not
    // read.
    if (XMLSerializer().GetTagAndTagIDFromXML(text, tag, key) != 0 ||
        (key == answer.getTagID() && answer.unserialize(text) != 0)) {
        // Not left open: the request rolls back with the generic failure.
        EvDebug::Error(kTag, "%s", "XML Message unserialization failed");
        return w.fail(Msg::GUIMSG_GENERIC_FAILURE, EvEvent().evPrintf(Msg::GUIMSG_GENERIC_FAILURE));
    }
    std::string error;
    if (key == answer.getTagID())
        if (int code = static_cast<int>(genericResponseCode(answer, &error))) return w.fail(code, error);
    return status == 0 ? 0 : w.fail(status, EvEvent().evPrintf(Msg::GUIMSG_DBERROR));
}

// The smart-group rules or the rule data of a group that is not smart, the
// last user who changed it, and the caller's credentials after an owner reset.
int runSmartGroupStep(TopologyHandlers& manager, GroupWrite& w) {
    if (w.isCreate()) {
        if (w.smartRequested)
            if (int rc = runRules(manager, w, w.userId)) return rc;
    } else {
        if (w.smartRequested) {
            // After an owner reset the rules run as the creator that the owner step left in
            // creatorNow, which is why writeOwner has to come earlier in the chain.
            if (int rc = runRules(manager, w, w.ownerReset ? w.creatorNow : w.userId)) return rc;
        } else {
            // Runs on each update whose group ends up not smart, whether it was smart before or
            // not. The output of the cursor is discarded; its status alone decides.
            SprocWrapper<AppSCGCleanUp, AppSCGCleanUp_t> cleanUp(kTag, w.tran);
            cleanUp.getCursor()->setValues(static_cast<int>(w.userId), static_cast<int>(w.groupId));
            std::string ignored;
            if (int rc = static_cast<int>(cleanUp.getXMLFromCursor(ignored, nullptr, false, true)))
                return w.fail(rc, EvEvent().evPrintf(Msg::GUIMSG_DBERROR));
        }
        // A failure is logged and the request goes on: this mark is not worth losing the change
        // over, unlike the steps that call w.fail.
        if (int rc = updateGroupProperty(w.groupId, kLastModifiedBy, static_cast<int>(w.userId), w.tran))
            EvDebug::Error(kTag, "Error [%d] updating last modified by user property for client group [%lu]", rc,
                           w.groupId);
    }
    if (!w.ownerReset) return 0;
    if (int rc = runWithoutRows<Sec_updateUserCredentials, Sec_updateUserCredentials_t>(static_cast<int>(w.userId), 1,
                                                                                        w.tran)) {
        EvDebug::Error(kTag,
                       "DB Error[%ld]. Could not update user credentials for user[%lu] after creating clientGroup.",
                       static_cast<long>(rc), static_cast<unsigned long>(w.userId));
        return w.fail(Msg::GUIMSG_DBERROR, EvEvent().evPrintf(Msg::GUIMSG_DBERROR));
    }
    EvDebug::DebugLvl(kTag, 6, "Updated user credentials for users[Id:%lu].", static_cast<unsigned long>(w.userId));
    return 0;
}

// The return value speaks for the serialization alone. A refused request therefore also returns 0,
// with its error inside the XML, and on the success path the change is already committed when this
// runs.
long answer(std::string& xml, FkMessageBase& response) {
    xml.clear();
    if (response.serialize(xml) != 0) {
        EvDebug::Error(kTag, "%s", "Error. Failed to serialize response message");
        return kXmlSerializeFailed;
    }
    EvDebug::DebugLvl(kTag, 6, "%s", "Exit point");
    return 0;
}

// The registry work items of the change, queued in its transaction so that
// they commit with it.
int queueRegistryPush(GroupWrite& w) {
    // Does nothing when neither keys nor members changed. A failure here still rolls back the
    // group, as w.result is examined after this call.
    const ClientGroupAssocChangeData& change = *w.push;
    if (!change.registryKeysChanged && change.addedClients->empty() && change.removedClients->empty()) return 0;
    EvDebug::DebugLvl(kTag, 7, "%s", "Queueing the push of the registry keys to the Client Group");
    if (queueClientGroupRegistryPush(change, w.tran) == 0) return 0;
    EvDebug::Error(kTag, "%s", "Failed to queue the push of the Registry Keys to the Client Group");
    return w.fail(Msg::GUIMSG_DBERROR);
}

// The three lists are raw pointers made in setClientGroup, so they are deleted before the
// structure that holds them. Each return path of setClientGroup calls this once, and the lists
// must not be used afterwards. A null push is accepted.
void freePush(std::unique_ptr<ClientGroupAssocChangeData>& push) {
    if (!push) return;
    delete push->addedClients;
    delete push->removedClients;
    delete push->requestedClients;
    push.reset();
}

}  // namespace
}  // namespace client_group_write

using namespace client_group_write;

// Both option functions work on a temporary group object made from the id, without a lookup, so
// they can be called with no loaded group at hand.
int setIsHtmlDescriptionOption(int groupId, bool isHtml, DBtran* tran) {
    return KZClientGroup(static_cast<unsigned long>(groupId)).setHtmlDescription(isHtml, tran);
}

int deleteIsHtmlDescriptionOption(int groupId, DBtran* tran) {
    return KZClientGroup(static_cast<unsigned long>(groupId)).removeHtmlDescription(tran);
}

// Runs the whole request: check the rights, take the steps in one transaction, then commit or roll
// back and write the answer. A non-zero return means that starting, rolling back or committing the
// transaction, or serializing the answer, failed; a refused or failed step is reported in `xml`
// with a return of 0.
long TopologyHandlers::setClientGroup(MessageInfo* info, long userId, std::string& xml,
                                      App::PerformClientGroupReq& request, FrameTransaction& tran) {
    auto* groupInfo =
        request.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
    GroupWrite w(info, userId, static_cast<unsigned long>(EvReturnData::returnLocaleId(info->requestValue())), request,
                 groupInfo);
    w.push = std::make_unique<ClientGroupAssocChangeData>();
    w.push->addedClients = new std::list<unsigned long>;
    w.push->removedClients = new std::list<unsigned long>;
    w.push->requestedClients = new std::list<unsigned long>;
    EvDebug::DebugLvl(kTag, 6, "%s", "Entry point");
    App::PerformClientGroupResp created;
    App::GenericResp response;
    w.operation = request.getint64(App::PerformClientGroupReqFields::operationType);
    // An invalid operation fails before the transaction is started, and this flag keeps the
    // failure path from rolling back one that was never begun.
    bool started = false;
    if (w.operation != kCreate && w.operation != kUpdate) {
        EvDebug::Error(kTag, "%s", "Failed to perform client group request. Invalid operation type.");
        w.fail(Msg::GUIMSG_CLIENTGROUP_INVALID_OPERATION);
    } else {
        if (w.operation == kUpdate)
            w.groupId =
                static_cast<unsigned long>(w.entity->getint64(KzEntities::ClientGroupEntityFields::clientGroupId));
        w.push->clientGroupId = w.groupId;
        std::string startError;
        if (long rc = tran.startOwned(&startError, kTag)) {
            EvDebug::Error(kTag, "Error. Failed to start transaction for client group merge. ErrorCode [%ld]", rc);
            freePush(w.push);
            return rc;
        }
        started = true;
        // Must be set before checkRights, since the permission checks and the steps after it read
        // and write through this pointer.
        w.tran = tran;
        std::unique_ptr<KZClientGroup> group;
        bool failed = checkRights(*this, w) != 0;
        if (!failed) {
            // Taken after the rights check, which may have replaced the request, and before the
            // first step that can change members, so that it shows the old state.
            takePowerSnapshot(*this, w);
            // The chain stops at the first non-zero result, and its order matters: prepareEntity
            // makes the object that the next two steps use, writeRow supplies the id, writeMembers
            // reads the old members before the rules run, and writeOwner settles fullEdit and
            // creatorNow for the two steps after it.
            failed = prepareEntity(w, group) || stageFlags(w, *group) || writeRow(w, *group, created) ||
                     writeMembers(w) || writeCreatorAndOptions(w) || writeOwner(w) ||
                     writeCommonProperties(*this, w, *group, created) || runSmartGroupStep(*this, w) ||
                     updateBrankelPowerManagement(w);
        }
        // Catches a group id that is still 0 after all steps, be it an update sent without one or
        // a create that got none back.
        if (!failed && w.groupId == 0)
            w.fail(Msg::GUIMSG_GENERIC_FAILURE, EvEvent().evPrintf(Msg::GUIMSG_GENERIC_FAILURE));
        else if (!failed)
            queueRegistryPush(w);
    }
    // The outcome is read from w.result, not from `failed`. A step must therefore report through
    // w.fail with a non-zero code: one that merely returned non-zero would end the chain, yet the
    // transaction would be committed.
    if (w.result != 0) {
        EvDebug::DebugLvl(kTag, 7, "%s", "Rollback transaction for client group related changes");
        if (started)
            if (long rc = tran.rollback()) {
                EvDebug::Error(kTag, "Error. Failed to rollback transaction for clientgroup merge. ErrorCode [%ld]",
                               rc);
                freePush(w.push);
                return rc;
            }
        EvDebug::DebugLvl(kTag, 7, "%s", "Transaction rollbacked");
        freePush(w.push);
        // A step that supplied a text has it sent as it is; a bare code, such as kEmptyName, is
        // given its wording for the caller's locale.
        if (w.composed)
            SetGenericResp(response, w.result, w.errorText);
        else
            SetGenericRespForCGSet(response, Msg::ClientGroupStep, w.result, w.locale);
        return answer(xml, response);
    }
    EvDebug::DebugLvl(kTag, 7, "%s", "Commit transaction for client group related changes");
    std::string error;
    if (long rc = tran.commitOwned(&error, kTag)) {
        EvDebug::Error(kTag, "Error. Failed to commit transaction for clientgroup merge. ErrorCode [%ld]", rc);
        freePush(w.push);
        return rc;
    }
    EvDebug::DebugLvl(kTag, 7, "%s", "Transaction committed");
    // Runs once the commit has succeeded, so a failed commit triggers no follow-up. It reads the
    // push lists, which is why they are freed after it and not before.
    if (!w.isCreate()) followUpBrankelsAfterUpdate(*this, w, *w.push->addedClients, *w.push->removedClients);
    freePush(w.push);
    if (w.isCreate()) return answer(xml, created);
    // The change is committed in both cases and the code is 0; after a partial success the text
    // left by the power management replaces the usual confirmation.
    if (w.partialSuccess)
        SetGenericResp(response, 0, w.powerText);
    else
        SetGenericResp(response, 0, Msg::GUIMSG_CLIENTGROUP_UPDATED, static_cast<unsigned long>(w.locale));
    return answer(xml, response);
}
