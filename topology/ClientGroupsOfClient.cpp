// The client groups of one client, read and changed from the client's
// property pages.

#include "Db/Cursor/CGUpdateProp.h"
#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/ClientGroupAssoc.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityMgr.h"
#include "platform/settings/KzRegistryManagerSvr.h"
#include "topology/ClientGroupMemberRights.h"
#include "topology/TopologyHandlers.h"

#include <list>
#include <string>
#include <vector>

namespace {

constexpr int kMembershipAudit = 0x54000117, kClientParameter = 0x550000CA;
constexpr unsigned long kAddedGroups = 0x530001F2, kRemovedGroups = 0x530001F3;
constexpr unsigned long kLocalHalvorn = 2;
constexpr int kLastModifiedBy = 3200;

constexpr XmlFrame frame(const char* tag) {
    return XmlFrame::console(tag)
        .sets(EVGui::RegisterSubsystem, App::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .lines(kErrorLines.withInitialize("Error [%d] returned from CNMessageBase::Initialize."));
}
constexpr XmlFrame kGetGroups = frame("onMsgGetClientGroupsForClient");
constexpr XmlFrame kSetGroups = frame("onMsgSetClientGroupsForClient");

std::list<unsigned long> groupsOf(const std::vector<int64_t>& ids) {
    std::list<unsigned long> groups;
    for (int64_t id : ids) groups.push_back(static_cast<unsigned long>(id));
    return groups;
}

// The groups named by one list of the request, their rights checked, with
// their alert comments, audit parameters and association entities.
struct GroupChanges {
    EvAlertEx alert;
    EvGuiAudit audit{nullptr};
    std::vector<KzEntities::GenericEntity> associations;
    bool commented = false;

    // False, with the refusal in `refusal`, when a group may not be changed.
    bool note(XmlCall& call, EvSecurityMgr& security, unsigned long clientId, const std::list<unsigned long>& groups,
              unsigned long messageId, bool adding, std::string& refusal) {
        std::string names;
        EvExternal external(0);
        for (unsigned long group : groups) {
            if (security.canManageClientGroup(call.userId, kLocalHalvorn, static_cast<long>(group)) != 1) {
                refusal = security.getResponseString();
                raiseRefusal(call.userId, refusal);
                return false;
            }
            if (adding && checkClientGroupMemberRights(static_cast<long>(call.userId), "", group,
                                                       static_cast<unsigned long>(call.event.getLocaleId()), call.xml,
                                                       {clientId}, {}, nullptr, refusal) != 0)
                return false;
            char name[1024] = {};
            external.getServerGroupName(group, name);
            names += (names.empty() ? "" : ",") + std::string(name);
            alert.SetComments(messageId);
            alert << names;
            EvMessageContainer parameter;
            parameter.SetMessageID(static_cast<int>(messageId), true);
            *parameter.GetArguments() << names.c_str();
            audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
            commented = true;
            associations.emplace_back().setint64(KzEntities::GenericEntityFields::clientGroupId,
                                                 static_cast<int64_t>(group));
        }
        return true;
    }

    // The security alert: the refusal alone, since none of the changes
    // collected so far is made.
    static void raiseRefusal(unsigned long userId, const std::string& refusal) {
        EvAlertEx refused;
        refused.setAlert(7, nullptr);
        refused.setWhomId(static_cast<long>(userId), nullptr);
        refused.setCondition(12);
        refused.setComment(refusal);
        refused.sendAlert(0, 0, 0);
    }
};

}  // namespace

long TopologyHandlers::onMsgGetClientGroupsForClient(MessageInfo* info, std::string& xml) {
    EVGui::GetClientGroupsForClientReq request;
    return runXmlFrame(kGetGroups, info, xml, &request, [&](XmlCall& call) -> long {
        std::list<unsigned long> ids;
        std::list<std::string> names;
        const auto clientId =
            static_cast<unsigned long>(request.getint64(EVGui::GetClientGroupsForClientReqFields::clientId));
        if (int rc = ClientApplicationList::getClientGroupList(ids, names, kLocalHalvorn, clientId, nullptr, 4);
            rc != 0 && rc != 100) {
            EvDebug::Error(call.frame.tag, "Error [%d] returned from getClientGroupList.", rc);
            return call.fail(std::string());
        }
        EVGui::GetClientGroupsForClientResp response;
        response.setlistint64(EVGui::GetClientGroupsForClientRespFields::groupIds,
                              std::vector<int64_t>(ids.begin(), ids.end()));
        return call.respond(response);
    });
}

long TopologyHandlers::onMsgSetClientGroupsForClient(MessageInfo* info, std::string& xml) {
    EVGui::SetClientGroupsForClientReq request;
    return runXmlFrame(kSetGroups, info, xml, &request, [&](XmlCall& call) -> long {
        namespace R = EVGui::SetClientGroupsForClientReqFields;
        const char* tag = call.frame.tag;
        const auto clientId = static_cast<unsigned long>(request.getint64(R::clientId));
        const std::list<unsigned long> added = groupsOf(*request.getlistint64(R::groupsToAdd, true)),
                                       removed = groupsOf(*request.getlistint64(R::groupsToRemove, true));
        GroupChanges changes;
        changes.audit.setGUIAuditOperation(kMembershipAudit, static_cast<int>(call.userId));
        {
            char name[1024] = {};
            EvExternal(0).getClientName(static_cast<int>(clientId), name);
            EvMessageContainer parameter;
            parameter.SetMessageID(kClientParameter, true);
            *parameter.GetArguments() << name;
            changes.audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
        }
        EvSecurityMgr security(static_cast<long long>(info->requestValue()));
        std::string refusal;
        if (!changes.note(call, security, clientId, added, kAddedGroups, true, refusal) ||
            !changes.note(call, security, clientId, removed, kRemovedGroups, false, refusal)) {
            EvDebug::Error(tag, "%s", refusal.c_str());
            return call.fail(refusal);
        }
        // The removals and additions stand together or not at all.
        FrameTransaction& tran = call.transaction();
        ClientGroupAssoc memberships;
        int rc = static_cast<int>(tran.startOwned(nullptr));
        if (rc == 0 && (rc = memberships.removeClientGroup(clientId, removed, 1, tran)) != 0)
            EvDebug::Error(tag, "Error [%d] returned from removeClientGroup.", rc);
        else if (rc == 0 && (rc = memberships.setClientGroupList(clientId, added, 1, tran)) != 0)
            EvDebug::Error(tag, "Error [%d] returned from setClientGroupList.", rc);
        if (rc == 0) rc = static_cast<int>(tran.commitOwned(nullptr));
        if (rc != 0) {
            tran.rollback();
            return call.fail(std::string());
        }
        if (changes.commented) {
            changes.alert.sendAlert(0, 0, 0);
            changes.audit.guiAudit(0);
        }
        if (!added.empty() || !removed.empty()) {
            KzRegistryManagerSvr(nullptr).modifyClientAssociation(clientId, added, removed);
            App::Associations associations;
            associations.setlistobject(App::AssociationsFields::entities, changes.associations);
            std::string associationsXml;
            associations.serializeUTF8(associationsXml, false);
            CGUpdateProp lastModifier(nullptr);
            lastModifier.setValues(0, kLastModifiedBy, static_cast<int>(call.userId), associationsXml.c_str());
            if (int status = getOneRow(&lastModifier, false, -1, 0); status != 0 && status != 1004)
                EvDebug::Error(tag, "Error [%d] updating last modified by user property for client groups [%s]", status,
                               associationsXml.c_str());
        }
        return call.respondGeneric();
    });
}
