#include "topology/ClientGroupMembership.h"

#include "Db/Cursor/CGUpdateProp.h"
#include "Db/Proc/AppSCGRefreshCppWrap.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/FrameTransaction.h"
#include "framework/GenericRespAnswers.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/ClientGroupAssoc.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/security/EvSecurityCheck.h"
#include "topology/ClientGroupMemberRights.h"
#include "topology/ClientGroupRead.h"
#include "topology/TopologyHandlers.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::setAssociatedClientsForGroup";
constexpr int kMembershipAudit = 0x54000117;
constexpr int kGroupParameter = 0x550000DE;
constexpr int kClientAdded = 0x530005F5, kClientRemoved = 0x530005F6;
constexpr int kCommitFailed = 0x1E000012, kRollbackFailed = 0x1E000014;
constexpr int kLastModifiedBy = 3200;
constexpr int kSecurityAlert = 7, kSecurityCondition = 12;
constexpr int kClientGroupAlertType = 59, kClientGroupAlertCriteria = 16, kChangedStatus = 9;
constexpr unsigned long kLocalHalvorn = 2;
constexpr int kAddMembers = 6, kRemoveMembers = 7;

std::string rendered(unsigned long messageId) { return EvEvent().evPrintf(messageId); }

// One membership change: its transaction and what it reports.
struct MembershipChange {
    MembershipChange(std::string& answer, unsigned long localeId, long long kind, unsigned long group,
                     FrameTransaction& transaction)
        : xml(answer), locale(localeId), operation(kind), groupId(group), tran(transaction) {}

    std::string& xml;
    unsigned long locale;
    long long operation;
    unsigned long groupId;
    EvAlertEx alert;
    EvGuiAudit audit{nullptr};
    EvMessageContainer container;
    FrameTransaction& tran;
    App::GenericResp response;
    long status = 0;
    std::string text;
    bool started = false;
    char groupName[1024] = {};

    bool adds() const { return operation == kAddMembers; }

    long fail(long code, std::string why) {
        status = code;
        text = std::move(why);
        return finish();
    }

    // A failure rolls the transaction back; a success commits it, then alerts and audits what
    // changed. Either way the answer is written.
    long finish() {
        if (status != 0 || groupId == 0) {
            if (started)
                if (long rc = tran.rollback()) {
                    EvDebug::Error(kTag, "Error. Failed to rollback transaction for clientgroup merge. ErrorCode [%ld]",
                                   rc);
                    SetGenericResp(response, static_cast<int>(rc), kRollbackFailed, locale);
                    encodeClientGroupAnswer(kTag, response, xml);
                    return rc;
                }
            SetGenericResp(response, static_cast<int>(status), text);
        } else {
            if (long rc = tran.commit()) {
                EvDebug::Error(kTag, "Error. Failed to commit transaction for clientgroup merge. ErrorCode [%ld]", rc);
                SetGenericResp(response, static_cast<int>(rc), kCommitFailed, locale);
                encodeClientGroupAnswer(kTag, response, xml);
                return rc;
            }
            SetGenericResp(
                response, 0,
                adds() ? Msg::GUIMSG_CLIENTGROUP_CLIENTS_ASSOCIATED : Msg::GUIMSG_CLIENTGROUP_CLIENTS_REMOVED, locale);
            if (alert.getEventMsgCount() > 0) {
                alert.sendAlert(kClientGroupAlertType, kClientGroupAlertCriteria, 0);
                audit.guiAudit(0);
            }
        }
        if (long rc = encodeClientGroupAnswer(kTag, response, xml)) return rc;
        EvDebug::DebugLvl(kTag, 6, "%s", "Exit point");
        return 0;
    }
};

// The refusal of a caller without the right to manage the group.
void sendRefusalAlert(long userId, EvSecurityCheck& security) {
    EvAlertEx refusal;
    refusal.setAlert(kSecurityAlert, nullptr);
    refusal.setWhomId(userId, nullptr);
    refusal.setCondition(kSecurityCondition);
    refusal.setComment(security.getResponseString());
    refusal.sendAlert(0, 0, 0);
    EvDebug::Error(kTag, "%s", security.getResponseString().c_str());
}

// The audit and the alert name the group.
void nameGroup(MembershipChange& change, long userId) {
    change.container.SetMessageID(kGroupParameter, true);
    if (EvExternal(0).getServerGroupName(change.groupId, change.groupName) == 1) {
        *change.container.GetArguments() << change.groupName;
        change.audit.addGUIAuditParam(change.container, 0, 0, nullptr, nullptr);
    } else {
        EvDebug::Error(kTag, "Error in retrieving client group name for audit and alert for id [%lu]", change.groupId);
    }
    change.alert.setClientGroupId(static_cast<long>(change.groupId), nullptr);
    change.alert.setWhomId(userId, nullptr);
    change.alert.setAlertType(kClientGroupAlertType);
    change.alert.setAlertCriteria(kClientGroupAlertCriteria);
    change.alert.setAlertStatus(kChangedStatus);
}

// A smart group's members are not set by hand. False with the status set when the group is not
// a plain one.
bool checkPlainGroup(MembershipChange& change) {
    KZClientGroup group(change.groupId);
    bool smart = false;
    if (int rc = group.lookup(change.tran)) {
        change.status = rc;
        change.text = group.getErrorString();
        EvDebug::Error(kTag, "AppManager Failed to lookup the server group with id [%lu] in the database. Error [%s]",
                       change.groupId, change.text.c_str());
        return false;
    }
    if (int rc = group.isSmartClientGroup(smart, change.tran)) {
        change.status = rc;
        change.text = group.getErrorString();
        return false;
    }
    if (!smart) return true;
    change.status = Msg::GUIMSG_SMARTCLIENTGROUP_INVALID_OPERATION;
    change.text = rendered(Msg::GUIMSG_SMARTCLIENTGROUP_INVALID_OPERATION);
    return false;
}

// The requested clients that the change adds (those not yet members) or removes (those that are)
// into `changed`; false with the status set when the members cannot be read.
bool changedClients(MembershipChange& change, std::list<unsigned long> requested, std::list<unsigned long>& changed) {
    std::list<unsigned long> current;
    if (int rc = readGroupMembers(change.groupId, change.tran, current)) {
        EvDebug::Error(kTag, "Error [%d]. Failed to read the members of the client group [%lu]", rc, change.groupId);
        change.status = Msg::GUIMSG_DBERROR;
        change.text = rendered(Msg::GUIMSG_DBERROR);
        return false;
    }
    requested.sort();
    current.sort();
    if (change.adds())
        std::set_difference(requested.begin(), requested.end(), current.begin(), current.end(),
                            std::back_inserter(changed));
    else
        std::set_intersection(current.begin(), current.end(), requested.begin(), requested.end(),
                              std::back_inserter(changed));
    return true;
}

// Adds or removes the clients after the check of the caller's rights on them; false with the
// status set on failure.
bool storeMembers(MembershipChange& change, MessageInfo* info, long userId, App::PerformClientGroupReq& request,
                  std::list<unsigned long> changed) {
    const std::list<unsigned long> none;
    std::string requestText;
    request.serialize(requestText, true);
    if (int rc = checkClientGroupMemberRights(userId, info->userName, change.groupId, change.locale, requestText,
                                              change.adds() ? changed : none, change.adds() ? none : changed,
                                              change.tran, change.text)) {
        change.status = rc;
        return false;
    }
    ClientGroupAssoc association;
    const int rc = change.adds() ? association.setClientList(change.groupId, changed, 1, change.tran)
                                 : association.removeClient(change.groupId, changed, 1, change.tran);
    if (rc != 0) {
        change.status = rc;
        change.text = association.getErrorString();
        EvDebug::Error(kTag,
                       change.adds()
                           ? "Error. Failed to add the client association list for the group [%s]. Error [%s]"
                           : "Error. Failed to remove the client association list for the group [%s]. Error [%s]",
                       change.groupName, change.text.c_str());
        return false;
    }
    // A client requested twice is added once and named once.
    changed.unique();
    ProcessClientListForAlertNAudit(changed, change.alert, change.audit, change.container, change.adds());
    return true;
}

// The group's last-modified-by property names the caller; a failure is logged only.
void noteModifier(MembershipChange& change, long userId) {
    CGUpdateProp lastModifier(change.tran);
    lastModifier.setValues(static_cast<int>(change.groupId), kLastModifiedBy, static_cast<int>(userId), "");
    if (int rc = getOneRow(&lastModifier, false, -1, 0); rc != 0 && rc != 1004)
        EvDebug::Error(kTag, "Error [%d] updating last modified by user property for client group [%lu]", rc,
                       change.groupId);
}

// The smart groups that build on this one are refreshed; the refresh's status is the change's.
void refreshSmartGroups(MembershipChange& change, long userId) {
    SprocWrapper<AppSCGRefreshCppWrap, AppSCGRefreshCppWrap_t> refresh(kTag, change.tran);
    refresh.getCursor()->setValues(static_cast<int>(userId), static_cast<int>(change.groupId));
    std::string answer;
    change.status = refresh.getXMLFromCursor(answer, nullptr, false, true);
}

}  // namespace

int readGroupMembers(unsigned long groupId, DBtran* tran, std::list<unsigned long>& members) {
    constexpr int kNoMembers = 100;
    std::list<std::string> names;
    const int rc = ClientApplicationList::getClientList(members, names, kLocalHalvorn, groupId, tran, 4);
    return rc == kNoMembers ? 0 : rc;
}

void ProcessClientListForAlertNAudit(const std::list<unsigned long>& clients, EvAlertEx& alert, EvGuiAudit& audit,
                                     EvMessageContainer& container, bool added) {
    const int messageId = added ? kClientAdded : kClientRemoved;
    EvExternal names(0);
    for (unsigned long client : clients) {
        char name[1024] = {};
        names.getClientName(static_cast<int>(client), name);
        alert.SetComments(static_cast<unsigned long>(messageId));
        alert << name;
        container.SetMessageID(messageId, true);
        *container.GetArguments() << name;
        audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
    }
}

long TopologyHandlers::setAssociatedClientsForGroup(MessageInfo* info, long userId, std::string& xml,
                                                    App::PerformClientGroupReq& request, FrameTransaction& tran) {
    EvDebug::DebugLvl(kTag, 6, "%s", "Entry point");
    const unsigned long locale = static_cast<unsigned long>(EvReturnData::returnLocaleId(info->requestValue()));
    EvSecurityCheck security(static_cast<long long>(info->requestValue()));
    auto* groupInfo =
        request.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
    const unsigned long groupId = static_cast<unsigned long>(
        groupInfo->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup)
            ->getint64(KzEntities::ClientGroupEntityFields::clientGroupId));
    MembershipChange change{xml, locale, request.getint64(App::PerformClientGroupReqFields::operationType), groupId,
                            tran};
    change.audit.setGUIAuditOperation(kMembershipAudit, static_cast<int>(userId));
    if (change.operation != kAddMembers && change.operation != kRemoveMembers)
        return change.fail(Msg::GUIMSG_CLIENTGROUP_INVALID_OPERATION,
                           rendered(Msg::GUIMSG_CLIENTGROUP_INVALID_OPERATION));
    if (security.canManageClientGroup(static_cast<unsigned long>(userId), kLocalHalvorn, static_cast<long>(groupId)) !=
        1) {
        sendRefusalAlert(userId, security);
        return change.fail(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION,
                           rendered(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION));
    }
    nameGroup(change, userId);
    if (long rc = change.tran.start()) {
        EvDebug::Error(kTag, "Error. Failed to start transaction for clientgroup merge. ErrorCode [%ld]", rc);
        return rc;
    }
    change.started = true;
    if (!checkPlainGroup(change)) return change.finish();
    std::list<unsigned long> requested;
    if (auto* clients =
            groupInfo->getlistobject<KzEntities::ClientEntity>(App::ClientGroupInfoFields::associatedClients, false))
        for (KzEntities::ClientEntity& client : *clients)
            requested.push_back(static_cast<unsigned long>(client.getint64(KzEntities::ClientEntityFields::clientId)));
    if (!requested.empty()) {
        std::list<unsigned long> changed;
        if (!changedClients(change, std::move(requested), changed)) return change.finish();
        if (!changed.empty() && !storeMembers(change, info, userId, request, std::move(changed)))
            return change.finish();
    }
    noteModifier(change, userId);
    refreshSmartGroups(change, userId);
    return change.finish();
}
