#include "topology/ClientGroupMembership.h"

#include "Db/Cursor/CGUpdateProp.h"
#include "Db/Proc/AppSCGRefreshCppWrap.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/GenericRespAnswers.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/entity/ClientApplicationList.h"
#include "platform/entity/ClientGroupAssoc.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/KZClientGroup.h"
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

}  // namespace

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
                                                    App::PerformClientGroupReq& request) {
    EvDebug::DebugLvl(kTag, 6, "%s", "Entry point");
    const unsigned long locale = static_cast<unsigned long>(EvReturnData::returnLocaleId(info->requestValue()));
    EvAlertEx alert;
    EvSecurityCheck security(static_cast<long long>(info->requestValue()));
    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(kMembershipAudit, static_cast<int>(userId));
    EvMessageContainer container;
    DBtran tran;
    App::GenericResp response;
    long status = 0;
    std::string text;
    bool started = false;
    const long long operation = request.getint64(App::PerformClientGroupReqFields::operationType);
    auto* groupInfo =
        request.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
    const unsigned long groupId = static_cast<unsigned long>(
        groupInfo->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup)
            ->getint64(KzEntities::ClientGroupEntityFields::clientGroupId));
    char groupName[1024] = {};
    auto finish = [&]() -> long {
        if (status != 0 || groupId == 0) {
            if (started)
                if (long rc = tran.rollbackTran()) {
                    EvDebug::Error(kTag, "Error. Failed to rollback transaction for clientgroup merge. ErrorCode [%ld]",
                                   rc);
                    SetGenericResp(response, static_cast<int>(rc), kRollbackFailed, locale);
                    encodeClientGroupAnswer(kTag, response, xml);
                    return rc;
                }
            SetGenericResp(response, static_cast<int>(status), text);
        } else {
            if (long rc = tran.commitTran()) {
                EvDebug::Error(kTag, "Error. Failed to commit transaction for clientgroup merge. ErrorCode [%ld]", rc);
                SetGenericResp(response, static_cast<int>(rc), kCommitFailed, locale);
                encodeClientGroupAnswer(kTag, response, xml);
                return rc;
            }
            SetGenericResp(response, 0,
                           operation == kAddMembers ? Msg::GUIMSG_CLIENTGROUP_CLIENTS_ASSOCIATED
                                                    : Msg::GUIMSG_CLIENTGROUP_CLIENTS_REMOVED,
                           locale);
            if (alert.getEventMsgCount() > 0) {
                alert.sendAlert(kClientGroupAlertType, kClientGroupAlertCriteria, 0);
                audit.guiAudit(0);
            }
        }
        if (long rc = encodeClientGroupAnswer(kTag, response, xml)) return rc;
        EvDebug::DebugLvl(kTag, 6, "%s", "Exit point");
        return 0;
    };
    if (operation != kAddMembers && operation != kRemoveMembers) {
        status = Msg::GUIMSG_CLIENTGROUP_INVALID_OPERATION;
        text = rendered(Msg::GUIMSG_CLIENTGROUP_INVALID_OPERATION);
        return finish();
    }
    if (security.canManageClientGroup(static_cast<unsigned long>(userId), kLocalHalvorn, static_cast<long>(groupId)) !=
        1) {
        EvAlertEx refusal;
        refusal.setAlert(kSecurityAlert, nullptr);
        refusal.setWhomId(userId, nullptr);
        refusal.setCondition(kSecurityCondition);
        refusal.setComment(security.getResponseString());
        refusal.sendAlert(0, 0, 0);
        EvDebug::Error(kTag, "%s", security.getResponseString().c_str());
        status = Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION;
        text = rendered(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION);
        return finish();
    }
    if (groupId == 0) {
        // A group named by its name alone is not resolved here.
        status = kEntityNotFound;
        text = "The client group must be named by its number.";
        return finish();
    }
    container.SetMessageID(kGroupParameter, true);
    if (EvExternal(0).getServerGroupName(groupId, groupName) == 1) {
        *container.GetArguments() << groupName;
        audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
    } else {
        EvDebug::Error(kTag, "Error in retrieving client group name for audit and alert for id [%lu]", groupId);
    }
    alert.setClientGroupId(static_cast<long>(groupId), nullptr);
    alert.setWhomId(userId, nullptr);
    alert.setAlertType(kClientGroupAlertType);
    alert.setAlertCriteria(kClientGroupAlertCriteria);
    alert.setAlertStatus(kChangedStatus);
    if (long rc = tran.startTran()) {
        EvDebug::Error(kTag, "Error. Failed to start transaction for clientgroup merge. ErrorCode [%ld]", rc);
        return rc;
    }
    started = true;
    {
        KZClientGroup group(groupId);
        bool smart = false;
        if (int rc = group.lookup(&tran)) {
            status = rc;
            text = group.getErrorString();
            EvDebug::Error(kTag,
                           "AppManager Failed to lookup the server group with id [%lu] in the database. Error [%s]",
                           groupId, text.c_str());
            return finish();
        }
        if (int rc = group.isSmartClientGroup(smart, &tran)) {
            status = rc;
            text = group.getErrorString();
            return finish();
        }
        if (smart) {
            status = Msg::GUIMSG_SMARTCLIENTGROUP_INVALID_OPERATION;
            text = rendered(Msg::GUIMSG_SMARTCLIENTGROUP_INVALID_OPERATION);
            return finish();
        }
    }
    std::list<unsigned long> requested;
    if (auto* clients =
            groupInfo->getlistobject<KzEntities::ClientEntity>(App::ClientGroupInfoFields::associatedClients, false))
        for (KzEntities::ClientEntity& client : *clients)
            requested.push_back(static_cast<unsigned long>(client.getint64(KzEntities::ClientEntityFields::clientId)));
    if (!requested.empty()) {
        std::list<unsigned long> current;
        std::list<std::string> names;
        ClientApplicationList::getClientList(current, names, kLocalHalvorn, groupId, &tran, 4);
        requested.sort();
        current.sort();
        std::list<unsigned long> changed;
        if (operation == kAddMembers)
            std::set_difference(requested.begin(), requested.end(), current.begin(), current.end(),
                                std::back_inserter(changed));
        else
            std::set_intersection(current.begin(), current.end(), requested.begin(), requested.end(),
                                  std::back_inserter(changed));
        if (!changed.empty()) {
            const std::list<unsigned long> none;
            std::string requestText;
            request.serialize(requestText, true);
            if (int rc = checkClientGroupMemberRights(userId, info->userName, groupId, locale, requestText,
                                                      operation == kAddMembers ? changed : none,
                                                      operation == kAddMembers ? none : changed, &tran, text)) {
                status = rc;
                return finish();
            }
            ClientGroupAssoc association;
            const int rc = operation == kAddMembers ? association.setClientList(groupId, changed, 1, &tran)
                                                    : association.removeClient(groupId, changed, 1, &tran);
            if (rc != 0) {
                status = rc;
                text = association.getErrorString();
                EvDebug::Error(kTag,
                               operation == kAddMembers
                                   ? "Error. Failed to add the client association list for the group [%s]. Error [%s]"
                                   : "Error. Failed to remove the client association list for the group [%s]. Error "
                                     "[%s]",
                               groupName, text.c_str());
                return finish();
            }
            // A client requested twice is added once and named once.
            changed.unique();
            ProcessClientListForAlertNAudit(changed, alert, audit, container, operation == kAddMembers);
        }
    }
    {
        CGUpdateProp lastModifier(&tran);
        lastModifier.setValues(static_cast<int>(groupId), kLastModifiedBy, static_cast<int>(userId), "");
        if (int rc = getOneRow(&lastModifier, false, -1, 0); rc != 0 && rc != 1004)
            EvDebug::Error(kTag, "Error [%d] updating last modified by user property for client group [%lu]", rc,
                           groupId);
    }
    {
        SprocWrapper<AppSCGRefreshCppWrap, AppSCGRefreshCppWrap_t> refresh(kTag, &tran);
        refresh.getCursor()->setValues(static_cast<int>(userId), static_cast<int>(groupId));
        std::string answer;
        status = refresh.getXMLFromCursor(answer, nullptr, false, true);
    }
    return finish();
}
