// Operation 3 of the client-group request: the refusals, then the group's
// endpoint clients, activity control, policy associations, row, schedules,
// rule data and security rows, with the registry work items that withdraw
// the group's keys from its members and then the keys themselves, in one
// transaction (the caller's or one of its own); the audit, the event and the
// power-management registry update only after it.

#include "Db/Proc/AppCompanyNameForEntity.h"
#include "Db/Proc/AppPlanGetEntityPlanName.h"
#include "Db/Proc/AppSetAssociationsForSCP.h"
#include "Db/Proc/MMOnRemoveClientGrpPowerMgmt.h"
#include "Db/Proc/sec_deleteSecurityAssociationsForEntity.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "db/wrappers/SprocWrapper.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "framework/FrameTransaction.h"
#include "framework/GenericRespAnswers.h"
#include "framework/XmlErrors.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtable.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/entity/services/JobManagerCleanup.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/net/EvReturnData.h"
#include "platform/security/EvSecurityNew.h"
#include "platform/settings/JMActivityCtrl.h"
#include "platform/settings/KzRegistryManagerSvr.h"
#include "topology/ClientGroupMembership.h"
#include "topology/ClientGroupRegistryPush.h"
#include "topology/ClientGroupWrite.h"
#include "topology/TopologyHandlers.h"
#include "virtualization/VirtualizationHandlers.h"

#include <map>
#include <optional>

namespace {

constexpr const char* kTag = "EvAppMgr::deleteClientGroup";
constexpr int kFailedEnd = 1000;
constexpr int kDeleteAudit = 0x540000B3, kGroupParameter = 0x550000DE;
constexpr int kDeletePermission = 180, kClientGroupEntity = 28;
constexpr int kPowerManagement = 3501, kRemoveAssociations = 3, kPowerRegistryDeleted = 3;
constexpr unsigned long kLocalHalvorn = 2;
constexpr long long kDeleteOperation = 3;

struct Deletion {
    long userId;
    unsigned long locale;
    unsigned long groupId;
    DBtran* tran = nullptr;
    App::GenericResp response{};
    int code = 0;
    std::string text{};
    bool filled = false;

    int refuse(int messageCode, std::string message) {
        code = messageCode;
        text = std::move(message);
        return code;
    }
    // The composed "failed to delete" answer of a step.
    int stepFailed(int stepMessage, int status) {
        SetGenericRespForCGDelete(response, stepMessage, status, locale);
        code = status == 0 ? -1 : status;
        filled = true;
        return code;
    }
};

std::string rendered(unsigned long messageId) { return EvEvent().evPrintf(messageId); }

template <typename Procedure, typename Row, typename Field>
std::string nameFromProcedure(const char* property, unsigned long groupId, DBtran* tran, Field Row::*field) {
    SprocWrapper<Procedure, Row> procedure(kTag, tran);
    procedure.getCursor()->setValues(property, static_cast<int>(groupId));
    if (int rc = getOneRow(procedure.getCursor(), false, -1, 0)) {
        EvDebug::Error(kTag, "Error [%d] return from %s for client group Id [%lu].", rc, property, groupId);
        return {};
    }
    return procedure.getCursor()->getDataPtr()->*field;
}

int refusals(Deletion& d, KZClientGroup& group, const std::string& name) {
    bool company = false, plan = false, kestrum = false;
    group.isCompanyClientGroup(company, d.tran);
    group.isPlanClientGroup(plan, d.tran);
    group.isKestrumDriveSmartClientGroup(kestrum, d.tran);
    if (company || plan) {
        const std::string owner =
            company ? nameFromProcedure<AppCompanyNameForEntity, AppCompanyNameForEntity_t>(
                          "Associated Smart Client Group", d.groupId, d.tran, &AppCompanyNameForEntity_t::companyName)
                    : nameFromProcedure<AppPlanGetEntityPlanName, AppPlanGetEntityPlanName_t>(
                          "Assigned client group", d.groupId, d.tran, &AppPlanGetEntityPlanName_t::planName);
        EvEvent event;
        event << name.c_str() << owner.c_str();
        const int message = company ? Msg::GUIMSG_CLIENTGROUP_CANNOT_DELETE_ASSOC_WITH_COMPANY
                                    : Msg::GUIMSG_CLIENTGROUP_CANNOT_DELETE_PLAN_ASSOCIATED_GROUP;
        return d.refuse(message, event.evPrintf(static_cast<unsigned long>(message)));
    }
    if (kestrum) {
        EvDebug::Error(kTag, "System created Kestrum drive client group [%lu] cannot be deleted.", d.groupId);
        return d.refuse(Msg::GUIMSG_CLIENTGROUP_CANNOT_DELETE_KESTRUMDRIVE,
                        rendered(Msg::GUIMSG_CLIENTGROUP_CANNOT_DELETE_KESTRUMDRIVE));
    }
    std::vector<std::string> owners;
    if (int rc = group.getDependentGroupNames(owners, d.tran)) return d.refuse(rc, group.getErrorString());
    if (owners.empty()) return 0;
    std::string names;
    for (const std::string& owner : owners)
        if (!owner.empty()) names += (names.empty() ? "" : ", ") + owner;
    EvEvent event;
    if (!names.empty()) event << names.c_str();
    return d.refuse(Msg::GUIMSG_CLIENTGROUP_CANNOT_DELETE_ASSOC_WITH_LIST,
                    event.evPrintf(Msg::GUIMSG_CLIENTGROUP_CANNOT_DELETE_ASSOC_WITH_LIST));
}

int removePowerManagement(Deletion& d, KZClientGroup& group) {
    bool stored = false;
    long long powerManaged = 0;
    if (int rc = group.getComponentNumber(kPowerManagement, stored, powerManaged, d.tran)) {
        EvDebug::Error(kTag,
                       ":%s:%d: DB query failed on APP_ComponentProp table, where ={componentId = %lu and "
                       "propertyTypeId = '%d'}, retcode = %d.",
                       __FILE__, __LINE__, d.groupId, kPowerManagement, rc);
        return d.refuse(rc, group.getErrorString());
    }
    if (!stored) return 0;
    if (powerManaged == 0) {
        EvDebug::Debug(kTag, "%s",
                       "Not reconfiguring the brankels associated to this ClientGroup, as power management was not "
                       "enabled");
        return 0;
    }
    SprocWrapper<MMOnRemoveClientGrpPowerMgmt, MMOnRemoveClientGrpPowerMgmt_t> remove(kTag, d.tran);
    remove.getCursor()->setValues(static_cast<int>(d.groupId), "");
    if (int rc = getOneRow(remove.getCursor(), false, -1, 0)) {
        std::string error = remove.getCursor()->getErrorStr(rc);
        EvDebug::Error(kTag, "Failed to update CloudControllers for cloud BZ's for ClientGroup [%lu]. Error[%s]",
                       d.groupId, error.c_str());
        return d.refuse(Msg::GUIMSG_DBERROR, std::move(error));
    }
    const MMOnRemoveClientGrpPowerMgmt_t& row = *remove.getCursor()->getDataPtr();
    if (row.o_errorCode != 0) {
        const std::string message = row.o_errorMessage ? row.o_errorMessage : "";
        EvDebug::Error(kTag, "Failed to update CloudControllers for cloud BZ's as [%s]", message.c_str());
        return d.refuse(row.o_errorCode, message);
    }
    return 0;
}

int dissociatePolicies(Deletion& d, KZClientGroup& group) {
    std::vector<long long> policies;
    if (int rc = group.getSubclientPolicyIds(policies, d.tran)) return d.stepFailed(Msg::GUIMSG_DBERROR, rc);
    for (long long policy : policies) {
        App::Associations associations;
        KzEntities::GenericEntity entity;
        entity.setint64(KzEntities::GenericEntityFields::entityType, kClientGroupEntity);
        entity.setint64(KzEntities::GenericEntityFields::clientGroupId, static_cast<int64_t>(d.groupId));
        associations.setlistobject(App::AssociationsFields::entities, std::vector<KzEntities::GenericEntity>{entity});
        std::string encoded;
        if (int rc = associations.serialize(encoded, true)) {
            EvDebug::Error(kTag, "ErrorCode [%d] while serializing App::Associations.", rc);
            return d.stepFailed(Msg::GUIMSG_XMLERROR, rc);
        }
        SprocWrapper<AppSetAssociationsForSCP, AppSetAssociationsForSCP_t> set(kTag, d.tran);
        set.getCursor()->setValues(static_cast<int>(d.userId), static_cast<int>(d.locale), static_cast<int>(policy),
                                   encoded.c_str(), kRemoveAssociations, 1);
        int rc = getOneRow(set.getCursor(), false, -1, 0);
        if (rc == 0 && set.getCursor()->getDataPtr()->errorCode != 0) rc = set.getCursor()->getDataPtr()->errorCode;
        if (rc != 0) {
            EvDebug::Error(kTag, "Failed to remove client group [%lu] association from subclient policy [%d]",
                           d.groupId, static_cast<int>(policy));
            return d.stepFailed(Msg::GUIMSG_DBERROR, rc);
        }
    }
    return 0;
}

int removeSecurityRows(Deletion& d, KZClientGroup& group) {
    if (group.removeUserAssociations(d.tran) != 0) {
        EvDebug::Error(kTag, "Failed to delete creator entry from DB for clientGroup[%lu]", d.groupId);
        return d.refuse(Msg::GUIMSG_DBERROR, rendered(Msg::GUIMSG_DBERROR));
    }
    SprocWrapper<Sec_deleteSecurityAssociationsForEntity, Sec_deleteSecurityAssociationsForEntity_t> remove(kTag,
                                                                                                            d.tran);
    remove.getCursor()->setValues(kClientGroupEntity, static_cast<int>(d.groupId), 0, 0, 0, 0, 0, 0, 0, 0);
    if (int rc = getOneRow(remove.getCursor(), false, -1, 0); rc != 0 && rc != 100) {
        EvDebug::Error(kTag, "Failed to delete creator entry from DB for clientGroup[%lu]", d.groupId);
        return d.refuse(Msg::GUIMSG_DBERROR, rendered(Msg::GUIMSG_DBERROR));
    }
    return 0;
}

// The withdrawal of the group's keys from its former members is queued
// first; then the keys go with the group.
int removeRegistryKeys(Deletion& d, std::list<unsigned long>& removed) {
    if (!removed.empty()) {
        EvDebug::DebugLvl(kTag, 7, "%s", "Queueing the deletion of the registry keys of the Client Group");
        std::list<unsigned long> none;
        const ClientGroupAssocChangeData change{d.groupId, false, true, &removed, &none, &none};
        if (int rc = queueClientGroupRegistryPush(change, d.tran)) {
            EvDebug::Error(kTag, "%s", "Failed to queue the deletion of the Registry entries of the group");
            return d.stepFailed(Msg::GUIMSG_DBERROR, rc);
        }
    }
    if (int rc = KzRegistryManagerSvr(d.tran).removeClientGroupKeys(d.groupId)) {
        EvDebug::Error(kTag, "Failed to delete the registry keys of client group [%lu]", d.groupId);
        return d.stepFailed(Msg::GUIMSG_DBERROR, rc);
    }
    return 0;
}

// The endpoint clients of a group that has them.
int removeEndpointClients(TopologyHandlers& manager, Deletion& d, long long requestValue) {
    EvDebug::DebugLvl(kTag, 7, "%s", "Delete EDC Clients associated with client group");
    std::string error;
    if (EntityDeletionHandlers::of(manager.app())
            .deleteEDCClients(d.groupId, kLocalHalvorn, static_cast<unsigned long>(d.userId),
                              static_cast<unsigned long>(requestValue), error, *d.tran) != -1)
        return 0;
    EvDebug::Error(kTag, "Failed to delete EDCClients for groupId [%lu].", d.groupId);
    return d.stepFailed(Msg::GUIMSG_PROPERTY_TYPE_EDC_CLIENT, -1);
}

// Any one of the permissions 180, 1 and 2 on the group allows the deletion.
int checkDeleteRights(Deletion& d) {
    bool allowed = false;
    std::string refusal;
    for (int permission : {kDeletePermission, 1, 2}) {
        EvSecurityNew security(d.tran, static_cast<int>(d.locale));
        if (security.hasPermissionForUserOnEntity(allowed, permission, static_cast<int>(d.userId), kClientGroupEntity,
                                                  static_cast<int>(d.groupId), 0, 0, 0, 0, 0, 0, 0, 0) != 0)
            allowed = false;
        if (allowed) return 0;
        refusal = security.getErrorMessage();
    }
    EvDebug::Error(kTag, "%s", "Error. User does not have Delete Client Group rights on client group");
    return d.refuse(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION,
                    refusal.empty() ? rendered(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION) : refusal);
}

// The group's own rows, then its schedules.
int removeGroupAndSchedules(Deletion& d, KZClientGroup& group) {
    EvDebug::DebugLvl(kTag, 7, "%s", "Delete client group");
    if (int rc = deleteIsHtmlDescriptionOption(static_cast<int>(d.groupId), d.tran); rc != 0 && rc != 100) {
        EvDebug::Error(kTag,
                       "Error. Failed to delete row from APP_ComponentProp table for isHtmlDescription attribute "
                       "for clientGroup [%lu]",
                       d.groupId);
        return d.stepFailed(Msg::GUIMSG_DBERROR, rc);
    }
    if (int rc = group.remove(d.tran)) {
        EvDebug::Error(kTag, "Failed to delete the server group with id [%lu] from the database. Error [%s]", d.groupId,
                       group.getErrorString().c_str());
        return d.stepFailed(Msg::GUIMSG_PROPERTY_TYPE_SERVER_GROUP, rc);
    }
    EvDebug::DebugLvl(kTag, 7, "%s", "delete all associated schedules");
    if (!deleteSchedByClientGroup(d.groupId, d.tran)) {
        EvDebug::Error(kTag, "Failed to delete the schedules for client group with id [%ld] from the database.",
                       static_cast<long>(d.groupId));
        return d.stepFailed(Msg::Schedules, d.code);
    }
    return 0;
}

// The audit and the event of a stored deletion, and its answer.
void reportDeletion(Deletion& d, const std::string& name, DBtran* auditTran) {
    EvGuiAudit audit(auditTran);
    audit.setGUIAuditOperation(kDeleteAudit, static_cast<int>(d.userId));
    EvMessageContainer container;
    container.SetMessageID(kGroupParameter, true);
    *container.GetArguments() << name.c_str();
    audit.addGUIAuditParam(container, kClientGroupEntity, static_cast<long>(d.groupId), nullptr, nullptr);
    audit.guiAudit(0);
    EvEvent event;
    event << name.c_str();
    event.InfoEvent(Msg::GUIMSG_DELETE_CLIENTGROUP, 0, 0);
    d.refuse(0, rendered(Msg::GUIMSG_CLIENTGROUP_DELETED));
}

}  // namespace

long TopologyHandlers::deleteClientGroup(long long requestValue, long userId, std::string& xml,
                                         App::PerformClientGroupReq& request, FrameTransaction& tran, bool fromHJM) {
    std::list<unsigned long> removed;
    std::map<int, int> powerSnapshot;
    EvDebug::DebugLvl(kTag, 6, "%s", "Entry point");
    auto* entity =
        request.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo)
            ->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup);
    Deletion d{userId, static_cast<unsigned long>(EvReturnData::returnLocaleId(static_cast<uint64_t>(requestValue))),
               static_cast<unsigned long>(entity->getint64(KzEntities::ClientGroupEntityFields::clientGroupId))};
    // A transaction the caller started is joined and left for it to end.
    const bool own = !tran.isStarted();
    std::string name;
    bool started = false, deleted = false;
    auto steps = [&]() -> int {
        if (request.getint64(App::PerformClientGroupReqFields::operationType) != kDeleteOperation) {
            EvDebug::Error(kTag, "%s", "Failed to perform client group request. Invalid operation type.");
            return d.refuse(Msg::GUIMSG_CLIENTGROUP_INVALID_OPERATION,
                            rendered(Msg::GUIMSG_CLIENTGROUP_INVALID_OPERATION));
        }
        std::string startError;
        if (long rc = own ? tran.startOwned(&startError, kTag) : 0) return d.refuse(static_cast<int>(rc), startError);
        started = true;
        d.tran = tran;
        if (fromHJM)
            EvDebug::Debug(kTag, "%s", "Skipping security check as delete request is from HJM.");
        else if (checkDeleteRights(d))
            return d.code;
        VirtualizationHandlers::of(app()).getPowerManagedClientsListByCG(static_cast<int>(d.groupId), powerSnapshot);
        KZClientGroup group(d.groupId);
        if (group.lookup(d.tran) != 0) {
            EvDebug::Error(kTag,
                           "AppManager Failed to lookup the server group with id [%lu] in the database. Error [%s]",
                           d.groupId, group.getErrorString().c_str());
            return d.refuse(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION,
                            rendered(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION));
        }
        group.getName(name, d.tran);
        entity->setstring(KzEntities::ClientGroupEntityFields::clientGroupName, name);
        bool smart = false, endpoint = false;
        group.isSmartClientGroup(smart, d.tran);
        group.isEDCAssociated(endpoint, d.tran);
        if (refusals(d, group, name) || removePowerManagement(d, group)) return d.code;
        if (endpoint && removeEndpointClients(*this, d, requestValue)) return d.code;
        EvDebug::DebugLvl(kTag, 7, "%s", "delete all associated registry keys");
        // The former members lose the group's keys: a deletion that cannot read them is not made.
        if (int rc = readGroupMembers(d.groupId, d.tran, removed)) {
            EvDebug::Error(kTag, "Error [%d]. Failed to read the members of the client group [%lu]", rc, d.groupId);
            return d.stepFailed(Msg::GUIMSG_DBERROR, rc);
        }
        EvDebug::DebugLvl(kTag, 7, "%s", "Delete EDC client group entries from JMJobAction");
        if (!JMActivityCtrl::deleteClientGroupEntries(d.groupId, d.tran)) {
            EvDebug::Error(kTag,
                           "JMActivityCtrl::deleteClientGroupEntries() failed for groupId [%lu] from the database.",
                           d.groupId);
            return d.stepFailed(Msg::ActivityControl, d.code);
        }
        EvDebug::DebugLvl(kTag, 7, "%s", "Dissociate client group from subclient policy");
        if (dissociatePolicies(d, group)) return d.code;
        if (removeGroupAndSchedules(d, group)) return d.code;
        if (smart) {
            std::string answer;
            if (int rc = scgHandleRequest(userId, requestValue, answer, request, d.tran)) {
                EvDebug::Error(kTag, "Failed to perform extra clean up for smart client group [%lu]", d.groupId);
                return d.stepFailed(Msg::GUIMSG_PROPERTY_TYPE_SCG_CLEAN_UP, rc);
            }
        }
        if (removeSecurityRows(d, group)) return d.code;
        if (removeRegistryKeys(d, removed)) return d.code;
        if (own) {
            EvDebug::DebugLvl(kTag, 7, "%s", "Committing changes");
            std::string error;
            if (long rc = tran.commitOwned(&error, kTag)) {
                EvDebug::Error(kTag, "Error. Failed to commit transaction for clientgroup delete. ErrorCode [%d]",
                               static_cast<int>(rc));
                started = false;
                return d.refuse(kFailedEnd, rendered(kFailedEnd));
            }
        }
        deleted = true;
        return 0;
    };
    if (steps() != 0 && started && own) {
        EvDebug::DebugLvl(kTag, 7, "%s", "Error while deleting client group rollbackTran if started");
        if (tran.rollback() != 0) {
            EvDebug::Error(kTag, "Error. Failed to rollback transaction for client group delete. ErrorCode [%d]",
                           d.code);
            d.filled = false;
            d.refuse(kFailedEnd, rendered(kFailedEnd));
        }
    }
    if (deleted) {
        reportDeletion(d, name, own ? nullptr : static_cast<DBtran*>(tran));
        EvDebug::DebugLvl(kTag, 7, "%s", "Client group deleted");
        VirtualizationHandlers::of(app()).sendPowerManagementRegistryUpdateRequest(
            static_cast<int>(d.groupId), powerSnapshot, kPowerRegistryDeleted);
    }
    if (!d.filled) SetGenericResp(d.response, d.code, d.text);
    xml.clear();
    if (d.response.serialize(xml) != 0) {
        EvDebug::Error(kTag, "%s", "Error. Failed to serialize response message");
        return kXmlSerializeFailed;
    }
    EvDebug::DebugLvl(kTag, 6, "%s", "Exit point");
    return 0;
}
