// A subclient's activity switched at once or with a delayed re-enable, and
// the notice to a client machine that a subclient's data-classification
// scan setting changed.

#include "Db/Proc/APPSetActivityControlSubClientProp.h"
#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/APP_BackupSetProp.h"
#include "Db/Tbl/APP_SubClientProp.h"
#include "catalogue/AppType.h"
#include "catalogue/messages/Subclient.h"
#include "db/wrappers/SprocWrapper.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/services/KzCommunicationManagerSvr.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XMLEncoder.h"
#include "platform/settings/JMActivityCtrl.h"
#include "subclient/EvSubClient.h"

#include <cstdlib>

namespace {

constexpr long long kScanNoticePolicyKind = 3;
constexpr int kNoRow = 100;

// One notice to one client; false when the client did not confirm it.
bool sendScanNotice(unsigned long clientId, unsigned long subclientId, bool enabled) {
    constexpr const char* kTag = "AppCallBackClientForDCScanModification";
    App::AppDcScanMethodModificationMessage notice;
    notice
        .getObjectAccessor<KzEntities::SubClientEntity>(true, App::AppDcScanMethodModificationMessageFields::subclient)
        ->setint64(KzEntities::SubClientEntityFields::subclientId, static_cast<int64_t>(subclientId));
    notice.setint64(App::AppDcScanMethodModificationMessageFields::scanEnabled, enabled ? 1 : 0);
    std::string text;
    XMLEncoder().serialize(notice, text, true);
    KzCommunicationManagerSvr service("sLNPATCHUPDATECLIENT", "sLPUPDATEPATCHES");
    if (service.communicateRequest(clientId, notice.getTagID(), text, nullptr) == 1) return true;
    EvDebug::DebugLvl(kTag, 7, "%s", service.lastError().c_str());
    return false;
}

// The first row of `table` that `where` selects, through the table's cursor:
// false, with the failure line of the step, when it cannot be read; `found`
// tells whether there was one.
template <class Table, class... Args>
bool firstRow(Table& table, bool& found, const char* name, const char* where, const Args&... args) {
    constexpr const char* kTag = "AppCallBackClientForDCScanModification";
    table.setWhere(where, args...);
    if (int rc = table.openCursor()) {
        EvDebug::Error(kTag, "Error [%d] returned from open cursor %s.", rc, name);
        return false;
    }
    const int rc = table.fetchCursor();
    found = rc == 0;
    if (rc != 0 && rc != kNoRow) EvDebug::Error(kTag, "Error [%d] returned from fetch cursor %s.", rc, name);
    if (int closed = table.closeCursor()) {
        EvDebug::Error(kTag, "Error [%d] returned from close cursor %s.", closed, name);
        return false;
    }
    return rc == 0 || rc == kNoRow;
}

}  // namespace

int8_t EvSubClient::updateActivityControl(unsigned long, unsigned long activityType, unsigned long operationType,
                                          bool enabled, unsigned long, unsigned long, unsigned long, unsigned long,
                                          unsigned long, unsigned long subclientId, const char*, const char*) {
    (void)activityType;  // the job library switches by operation type
    bool stored = false;
    JMActivityCtrl::isSubclientEnabled(subclientId, operationType, stored);
    if (stored == enabled) return kActivityUnchanged;
    if (JMActivityCtrl::enableDisableSubclient(subclientId, enabled, operationType, tran()) == 1)
        return kActivitySwitched;
    EvEvent event;
    setResponse(event, Msg::BackupActivitySubclientNotChanged);
    EvDebug::Error("EvSubClient::updateActivityControl", "%s", m_responseText.data());
    return kActivityFailed;
}

bool EvSubClient::updateSubclientActivityControlAfterDelay(unsigned long operationType, unsigned long subclientId,
                                                           bool enabled, long reEnableTimeZone, uint64_t reEnableTime) {
    constexpr const char* kTag = "updateSubclientActivityControlAfterDelay";
    EvDebug::DebugLvl(kTag, 10,
                      "APPSetActivityControlSubClientPropProc inputs: operationType[%d], newState[%d], "
                      "subclientId[%ld], reenableTimeZone[%ld], reEnableTime[%ld]",
                      static_cast<int>(operationType), enabled ? 1 : 0, static_cast<long>(subclientId),
                      reEnableTimeZone, static_cast<long>(reEnableTime));
    SprocWrapper<APPSetActivityControlSubClientProp, APPSetActivityControlSubClientProp_t> procedure(kTag, tran());
    procedure.getCursor()->setValues(static_cast<int>(operationType), enabled ? 1 : 0, static_cast<int>(subclientId),
                                     static_cast<int>(reEnableTimeZone), static_cast<int>(reEnableTime), 0);
    std::string xml;
    if (procedure.getXMLFromCursor(xml, nullptr, false, true) != 0)
        EvDebug::Error(kTag,
                       "APPSetActivityControlSubClientPropProc failed to set activity control on subclientId[%ld]",
                       static_cast<long>(subclientId));
    return true;
}

void AppCallBackClientForDCScanModification(unsigned long clientId, unsigned long appType, unsigned long subclientId,
                                            bool enabled) {
    constexpr const char* kTag = "AppCallBackClientForDCScanModification";
    if (AppTypeSet::unixFileSystemAgents(appType)) {
        if (!sendScanNotice(clientId, subclientId, enabled))
            EvDebug::Error(kTag, "Unable to communicate dc change status to client [%ld] and subclient [%ld]",
                           static_cast<long>(clientId), static_cast<long>(subclientId));
        return;
    }
    if (appType != AppType::SubclientPolicy) return;
    APP_BackupSetProp kind(nullptr);
    bool found = false;
    if (!firstRow(kind, found, "APP_BackupSetProp",
                  " modified = 0 AND attrName = 'Associated subclient Policy Jov Type' AND componentNameId = (SELECT "
                  "backupSet FROM APP_Application WHERE id = %ld)",
                  static_cast<long>(subclientId)) ||
        !found || std::atoll(kind.getDataPtr()->attrVal ? kind.getDataPtr()->attrVal : "") != kScanNoticePolicyKind)
        return;
    APP_SubClientProp association(nullptr);
    if (!firstRow(association, found, "APP_SubClientProp",
                  "attrName = N'Associated subclient Policy' AND attrVal = '%lu' AND modified = 0", subclientId) ||
        !found)
        return;
    const auto associated = static_cast<unsigned long>(association.getDataPtr()->componentNameId);
    APP_Application application(nullptr);
    if (!firstRow(application, found, "APP_Application", "id = %ld", static_cast<long>(associated)) || !found) return;
    const auto client = static_cast<unsigned long>(application.getDataPtr()->clientId);
    if (!sendScanNotice(client, associated, enabled))
        EvDebug::Error(kTag,
                       "Unable to communicate dc change status to client [%ld] and subclient [%ld] because of "
                       "subclient policy change of subclient [%ld]",
                       static_cast<long>(clientId), static_cast<long>(associated), static_cast<long>(subclientId));
}
