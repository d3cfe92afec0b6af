// The Brankel power management of a client group whose members change:
// inside the transaction the power-management procedures learn the added
// and removed clients and give their verdict; after the commit of an update
// the pruning control of those clients and the registry update follow.

#include "Db/Proc/MMOnAddClientGrpPowerMgmt.h"
#include "Db/Proc/MMOnRemoveClientGrpPowerMgmt.h"
#include "catalogue/messages/Common.h"
#include "platform/db/DBtable.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/entity/media/KZMMmountPath.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageBase.h"
#include "topology/ClientGroupWriteState.h"
#include "topology/TopologyHandlers.h"
#include "virtualization/VirtualizationHandlers.h"

#include <vector>

namespace client_group_write {

namespace {

constexpr int kPowerManagement = 3501;
constexpr int kRegistryUpdateMode = 2;
// App::SetOnAddClientGrpPowerMgmt and App::SetOnRemoveClientGrpPowerMgmt: the clients in field 1/1.
constexpr int kAppSet = 30, kOnAddClients = 2059, kOnRemoveClients = 2060;

// The encoded client list of message `messageClass`: 0, or the encoder's status.
int encodedList(int messageClass, const std::list<unsigned long>& clients, std::string& text) {
    FkMessageBase list(kAppSet, messageClass);
    list.setlistint64(std::vector<int64_t>(clients.begin(), clients.end()), 1, 1);
    if (int rc = list.serialize(text, true)) {
        EvDebug::Error(kTag, "Error [%ld] returned in serialize.", static_cast<long>(rc));
        return rc;
    }
    return 0;
}

void appendPowerText(GroupWrite& w, const std::string& line) {
    if (!w.powerText.empty()) w.powerText += "\n";
    w.powerText += line;
}

// Whether the group's power management is on: 0 with `on` set (false without a row), or the read's status.
int powerManagementOn(GroupWrite& w, bool& on) {
    bool stored = false;
    long long value = 0;
    on = false;
    if (int rc = KZClientGroup(w.groupId).getComponentNumber(kPowerManagement, stored, value, w.tran)) {
        EvDebug::Error(kTag,
                       ":%s:%d: DB query failed on APP_ComponentProp table, where ={componentId = %lu and "
                       "propertyTypeId = '%d'}, retcode = %ld.",
                       __FILE__, __LINE__, w.groupId, kPowerManagement, static_cast<long>(rc));
        return rc;
    }
    on = stored && value != 0;
    return 0;
}

// The verdict on the added clients: 0, or the code with the request failed.
int addedClients(GroupWrite& w, const std::list<unsigned long>& added,
                 App::SetClientGroupCloudVMManagementInfoResp& verdict) {
    std::string text, answer;
    if (int rc = encodedList(kOnAddClients, added, text)) return w.fail(rc);
    SprocWrapper<MMOnAddClientGrpPowerMgmt, MMOnAddClientGrpPowerMgmt_t> procedure(kTag, w.tran);
    procedure.getCursor()->setValues(static_cast<int>(w.groupId), 1, text.c_str());
    if (procedure.getXMLFromCursor(answer, nullptr, false, true) != 0) {
        EvDebug::Error(kTag, "%s", "Failed to set the brankels associated to this client group.");
        return w.fail(Msg::GUIMSG_DBERROR);
    }
    if (verdict.unserialize(answer) != 0) {
        // Not left open: the request rolls back with the generic failure.
        EvDebug::Error(kTag, "%s", "Failed to serialize the response object into XML.");
        return w.fail(Msg::GUIMSG_GENERIC_FAILURE, EvEvent().evPrintf(Msg::GUIMSG_GENERIC_FAILURE));
    }
    return 0;
}

// 0 with `reportedError` set by the procedure's answer, or the code with the request failed.
int removedClients(GroupWrite& w, const std::list<unsigned long>& removed, bool& reportedError) {
    std::string text;
    if (int rc = encodedList(kOnRemoveClients, removed, text)) return w.fail(rc);
    MMOnRemoveClientGrpPowerMgmt procedure(w.tran);
    procedure.setValues(static_cast<int>(w.groupId), text.c_str());
    if (int rc = getOneRow(&procedure, false, -1, 0); rc != 0 && rc != 1004) {
        EvDebug::Error(kTag, "%s", "Failed to reassociate the brankels removed from this client group.");
        return w.fail(rc);
    }
    const MMOnRemoveClientGrpPowerMgmt_t& row = *procedure.getDataPtr();
    if (row.o_errorCode != 0) {
        reportedError = true;
        w.powerText = row.o_errorMessage ? row.o_errorMessage : "";
        EvDebug::Error(kTag, "Failed to update CloudControllers for cloud BZ's as [%s]", w.powerText.c_str());
    }
    return 0;
}

void logLeftOut(App::SetClientGroupCloudVMManagementInfoResp& verdict, const FkField& field, const char* line) {
    if (const auto* names = verdict.getliststring(field.pos, field.num, field.classKey, field.fieldKey, false))
        for (const std::string& name : *names) EvDebug::Error(kTag, line, name.c_str());
}

}  // namespace

void takePowerSnapshot(TopologyHandlers& manager, GroupWrite& w) {
    if (w.groupId != 0)
        VirtualizationHandlers::of(manager.app())
            .getPowerManagedClientsListByCG(static_cast<int>(w.groupId), w.powerSnapshot);
}

int updateBrankelPowerManagement(GroupWrite& w) {
    const std::list<unsigned long>& added = *w.push->addedClients;
    const std::list<unsigned long>& removed = *w.push->removedClients;
    bool on = false;
    if (int rc = powerManagementOn(w, on)) return w.fail(rc);
    if (!on || (added.empty() && removed.empty())) return 0;
    w.registryUpdateDue = true;
    App::SetClientGroupCloudVMManagementInfoResp verdict;
    if (!added.empty())
        if (int rc = addedClients(w, added, verdict)) return rc;
    bool removalError = false;
    if (!removed.empty())
        if (int rc = removedClients(w, removed, removalError)) return rc;
    namespace R = App::SetClientGroupCloudVMManagementInfoRespFields;
    const int64_t status = added.empty() ? 0 : verdict.getint64(R::result);
    if (status == 1 || status == 2) {
        EvDebug::Error(kTag, "%s",
                       "Brankel setting was partially successfull while adding Brankels to this client group");
        logLeftOut(verdict, R::commonMediaServers,
                   "Power Management setting not applied on [%s] as it is a common Brankel");
        logLeftOut(verdict, R::activeProxies, "Power Management setting not applied on [%s] as it is an active proxy");
        appendPowerText(w, EvEvent().evPrintf(Msg::GUIMSG_POWER_MGMT_PARTIAL_SET));
        w.partialSuccess = true;
        return 0;
    }
    if (status != 0 && status != 100) {
        EvDebug::Error(kTag, "%s", "Power Management setting failed on brankels associated");
        appendPowerText(w, EvEvent().evPrintf(Msg::GUIMSG_POWER_MGMT_RECONFIG_FAIL));
        return w.fail(Msg::GUIMSG_DBERROR, w.powerText);
    }
    return removalError ? w.fail(Msg::GUIMSG_DBERROR, w.powerText) : 0;
}

void followUpBrankelsAfterUpdate(TopologyHandlers& manager, GroupWrite& w, const std::list<unsigned long>& added,
                                 const std::list<unsigned long>& removed) {
    if (!added.empty() || !removed.empty()) {
        std::vector<uint32_t> clients(added.begin(), added.end());
        clients.insert(clients.end(), removed.begin(), removed.end());
        MMStartStopOnGoingPruningReq pruning;
        pruning.clientCount = static_cast<uint32_t>(clients.size());
        pruning.clientIds = clients.data();
        KZMMmountPath mountPath(1);
        if (mountPath.performStartStopPruningConfig(pruning) == 0) {
            EvDebug::Debug(kTag,
                           "Pruning Control - Successfully updated pruning control registry for client addition or "
                           "deletion from the client group[%lu].",
                           w.groupId);
        } else {
            EvDebug::Error(kTag,
                           "Pruning Control - Unable to update pruning control registry for client addition or "
                           "deletion from the client group[%lu].",
                           w.groupId);
            int code = 0;
            char text[2048] = {};
            mountPath.GetLastError(code, text, sizeof text);
            if (code != 0) EvDebug::Error(kTag, "Pruning Control - %s", text);
        }
    }
    if (w.registryUpdateDue) {
        EvDebug::Error(kTag, "%s", "Power Management reg update2.");
        VirtualizationHandlers::of(manager.app())
            .sendPowerManagementRegistryUpdateRequest(static_cast<int>(w.groupId), w.powerSnapshot,
                                                      kRegistryUpdateMode);
    }
}

}  // namespace client_group_write
