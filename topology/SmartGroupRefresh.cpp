#include "Db/Proc/AppGetSCGAssociation.h"
#include "Db/Proc/AppSCGRefreshCppWrap.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/DirectEntries.h"
#include "msg/Api.h"
#include "platform/event/EvAlertEx.h"
#include "platform/log/EvDebug.h"
#include "topology/TopologyHandlers.h"

namespace {

constexpr const char* kTag = "refreshSmartClientGroupLists";
constexpr unsigned long kClientsAddedComment = 0x550004E4;
constexpr unsigned long kClientsRemovedComment = 0x550004E5;
constexpr int kClientGroupAlertType = 59, kClientGroupAlertCriteria = 16;

// The association answer of AppGetSCGAssociation; 0, or its status with the error text.
int association(const std::string& snapshot, int mode, std::string& xml, std::string& error) {
    SprocWrapper<AppGetSCGAssociation, AppGetSCGAssociation_t> procedure(kTag, nullptr);
    procedure.getCursor()->setValues(snapshot.c_str(), mode);
    return procedure.getXMLFromCursor(xml, &error, false, mode == 1);
}

// One comment of the alert: the message, then the change text less its separator.
bool addChangeComment(EvAlertEx& alert, unsigned long messageId, const std::string& changes) {
    if (changes.empty()) return false;
    alert.SetComments(messageId);
    alert << changes.substr(0, changes.size() - 1);
    return true;
}

}  // namespace

long TopologyHandlers::refreshSmartClientGroupLists() {
    std::string snapshot, error;
    if (int status = association("", 0, snapshot, error)) {
        EvDebug::Error(kTag,
                       "DB Error[%d] while reading association for smartClientGroups by "
                       "AppGetSCGAssociationProc[, 0] errorStr[%s].",
                       status, error.c_str());
        return status;
    }
    {
        SprocWrapper<AppSCGRefreshCppWrap, AppSCGRefreshCppWrap_t> refresh(kTag, nullptr);
        refresh.getCursor()->setValues(1, 0);
        std::string answer;
        if (int status = refresh.getXMLFromCursor(answer, nullptr, false, true)) {
            EvDebug::Error(kTag, "DB Error[%d] while refreshing smartClientGroups by AppSCGRefreshCppWrapProc[1,0].",
                           status);
            return status;
        }
    }
    std::string changes;
    if (int status = association(snapshot, 1, changes, error)) {
        EvDebug::Error(kTag,
                       "DB Error[%d] while reading association for smartClientGroups by "
                       "AppGetSCGAssociationProc[%s, 1] errorStr[%s].",
                       status, snapshot.c_str(), error.c_str());
        return status;
    }
    if (changes.empty()) return 0;
    EvDebug::DebugLvl(kTag, 10, "GUI Audit trail for SmartClientGroup. New properties XML = [%s]", changes.c_str());
    Api::SmartClientGroupList list;
    if (list.unserialize(changes) != 0) return 0;
    auto* groups = list.getlistobject<Api::SmartClientGroup>(Api::SmartClientGroupListFields::groups, true);
    for (Api::SmartClientGroup& group : *groups) {
        if (!group.isSet(Api::SmartClientGroupFields::name)) continue;
        EvAlertEx alert;
        bool commented =
            addChangeComment(alert, kClientsAddedComment, group.getstring(Api::SmartClientGroupFields::clientsAdded));
        commented |= addChangeComment(alert, kClientsRemovedComment,
                                      group.getstring(Api::SmartClientGroupFields::clientsRemoved));
        if (!commented) continue;
        const std::string name = group.getstring(Api::SmartClientGroupFields::name);
        alert.setClientGroupId(static_cast<long>(group.getint64(Api::SmartClientGroupFields::id)), nullptr);
        alert.setAlertType(kClientGroupAlertType);
        alert.setAlertCriteria(kClientGroupAlertCriteria);
        alert.sendAlert(kClientGroupAlertType, kClientGroupAlertCriteria, 0);
        EvDebug::DebugLvl(kTag, 6, "SmartClient group [%s] is found modified ,hence sending alert", name.c_str());
    }
    return 0;
}

long refreshSmartClientGroups() {
    TopologyHandlers manager;
    return manager.refreshSmartClientGroupLists();
}
