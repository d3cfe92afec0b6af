// A client that moved to another Halvorn, on the Halvorn it leaves: its
// activity switched off, and its host name and migrated bits, so that this
// central server starts nothing on it any more.

#include "catalogue/messages/HalvornMigration.h"
#include "entity/deletion/MigratedClientRecords.h"
#include "halvorn/migration/HalvornMigrationHandlers.h"

#include "Db/Proc/APPSetActivityControl.h"
#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/HJMDisabledEntities.h"
#include "Db/Tbl/MMDataPath.h"
#include "Db/Tbl/simInstalledPackages.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/FrameTransaction.h"
#include "msg/App.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/settings/JMActivityCtrl.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr const char* kDisableTag = "EvAppMgr::hjmDisableClientActivityAfterNameChange";
constexpr const char* kHostNameTag = "EvAppMgr::hjmChangeOqHostNameAfterNameChange";
constexpr int kNoRow = 100, kClientEntity = 3;
constexpr int kMigratedAway = 32, kMigratedPackages = 2;
constexpr int kEnabledPath = 4, kDefaultPath = 1;

// The request that switches backup and restore of the client off.
std::string activityControlRequest(int clientId, const std::string& clientName) {
    App::EntityActivityControl request;
    auto* entity = request.getObjectAccessor<KzEntities::GenericEntity>(true, App::EntityActivityControlFields::entity);
    entity->setint64(KzEntities::GenericEntityFields::clientId, clientId);
    entity->setstring(KzEntities::GenericEntityFields::clientName, clientName);
    entity->setint64(KzEntities::GenericEntityFields::entityType, kClientEntity);
    std::vector<App::ActivityControlOptions> options;
    for (KZActivityType kind : {KZ_ACTIVITY_BACKUP, KZ_ACTIVITY_RESTORE}) {
        App::ActivityControlOptions option;
        option.setint64(App::ActivityControlOptionsFields::activityType, static_cast<long long>(kind));
        option.setint64(App::ActivityControlOptionsFields::enabled, 0);
        option.setint64(App::ActivityControlOptionsFields::reEnable, 0);
        options.push_back(option);
    }
    request.setlistobject(App::EntityActivityControlFields::options, options);
    std::string xml;
    return request.serialize(xml, false) == 0 ? xml : std::string();
}

// Backup and restore of the client switched off, on their own.
bool switchActivitiesOff(int clientId, const std::string& clientName) {
    const std::string request = activityControlRequest(clientId, clientName);
    if (request.empty()) {
        EvDebug::Debug(kDisableTag, "Error. Failed to serialize activityContrl request for client [%s - %d].",
                       clientName.c_str(), clientId);
        return false;
    }
    EvDebug::Debug(kDisableTag, "Disable client activity request xml for the client [%s - %d] is [%s].",
                   clientName.c_str(), clientId, request.c_str());
    SprocWrapper<APPSetActivityControl, APPSetActivityControl_t> procedure(kDisableTag, nullptr);
    procedure.getCursor()->setValues(1, request.c_str());
    std::string answer;
    if (procedure.getXMLFromCursor(answer, nullptr, false, true) != 0) {
        EvDebug::Debug(kDisableTag, "Received error [%s] while issuing disable activity request for the client [%s].",
                       procedure.getErrorString().c_str(), clientName.c_str());
        return false;
    }
    if (answer.empty()) {
        EvDebug::Debug(kDisableTag,
                       "Returned xmlStr string length 0 after issuing disable activity request the client [%s].",
                       clientName.c_str());
        return false;
    }
    KZGui::GenericResp response;
    if (response.unserialize(answer) != 0) {
        EvDebug::Debug(kDisableTag,
                       "Failed to unserialize the response xml after issuing disable activity request for the "
                       "client [%s].",
                       clientName.c_str());
        return false;
    }
    if (const long long code = genericResponseCode(response, nullptr)) {
        EvDebug::Debug(kDisableTag,
                       "Received error code [%d] from APPSetActivityControlProc while issuing disable activity "
                       "request for the client [%s].",
                       static_cast<int>(code), clientName.c_str());
        return false;
    }
    return true;
}

// The media server's enabled data paths that are not the default of their
// copy: recorded once each, then switched off, on `tran`.
bool switchDataPathsOff(int clientId, const std::string& clientName, DBtran& tran) {
    MMDataPath paths(&tran);
    paths.setWhere("HostClientId = %d AND (flag & %d) > 0 AND (flag & %d) = 0", clientId, kEnabledPath, kDefaultPath);
    int count = 0, status = 0;
    while ((status = getNextRow(&paths, &count, -1, 0)) == 0) {
        const int pathId = paths.getDataPtr()->DataPathId;
        const RecordLookup recorded = findRecord(clientId, kDisabledDataPath, pathId, &tran);
        if (recorded.status != 0) {
            EvDebug::Debug(kDisableTag,
                           "Error. Failed get disabled datapaths list of Brankel [%s - %d], ErrorCode[%d], "
                           "ErrorMessage[%s].",
                           clientName.c_str(), clientId, recorded.status, recorded.error.c_str());
            return false;
        }
        if (recorded.recorded) continue;
        std::string error;
        if (const int inserted = recordDisabled(clientId, kDisabledDataPath, pathId, &tran, error)) {
            EvDebug::Debug(kDisableTag,
                           "Error. Failed to insert disabled datapath of Brankel [%s - %d], ErrorCode[%d], "
                           "ErrorMessage[%s].",
                           clientName.c_str(), clientId, inserted, error.c_str());
            return false;
        }
    }
    if (status != kNoRow) {
        EvDebug::Debug(kDisableTag,
                       "Error. Failed to get datapaths of Brankel [%s - %d], ErrorCode[%d], ErrorMessage[%s].",
                       clientName.c_str(), clientId, status, paths.getErrorStr(status).c_str());
        return false;
    }
    status = paths.rowUpdate("flag = (flag & ~%d)", kEnabledPath);
    if (status != 0 && status != kNoRow) {
        EvDebug::Debug(kDisableTag,
                       "Error. Failed to disable datapaths of Brankel [%s - %d], ErrorCode[%d], ErrorMessage[%s].",
                       clientName.c_str(), clientId, status, paths.getErrorStr(status).c_str());
        return false;
    }
    return true;
}

// The media server's offline mark and data paths, on `tran`; `mediaServer`
// says whether the client is one.
bool takeMediaServerOffline(int clientId, const std::string& clientName, unsigned long now, DBtran& tran,
                            bool& mediaServer) {
    const MediaServerRead host = readMediaServer(clientId, false, &tran, 0, kDisableTag, clientName);
    mediaServer = host.found;
    if (!host.read) return false;
    if (!host.found) return true;
    return markMediaServerOffline(clientId, now, &tran, kDisableTag, clientName) &&
           switchDataPathsOff(clientId, clientName, tran);
}

}  // namespace

// The activity-control procedure is a write of its own: SQLite's one writer
// cannot run it beside an open transaction of this thread, so it runs
// before the transaction starts and stays when a later step fails.
bool HalvornMigrationHandlers::hjmDisableClientActivityAfterNameChange(int clientId, const std::string& clientName,
                                                                       const std::string& newOqHostName) {
    const auto now = static_cast<unsigned long>(std::time(nullptr));
    const bool switchedOff = switchActivitiesOff(clientId, clientName);
    FrameTransaction tran(kDisableTag);
    if (switchedOff)
        if (const long status = tran.start()) {
            EvDebug::Debug(kDisableTag, "Error. Failed to start transaction for disableClientActivity. ErrorCode [%d]",
                           static_cast<int>(status));
            return false;
        }
    bool mediaServer = false;
    bool result = switchedOff && takeMediaServerOffline(clientId, clientName, now, tran, mediaServer);
    if (result)
        if (const long status = tran.commit()) {
            EvDebug::Debug(kDisableTag, "Error. Failed to commit transaction for disableClientActivity. ErrorCode [%d]",
                           static_cast<int>(status));
            result = false;
        }
    EvGuiAudit audit(nullptr);
    if (result) {
        EvDebug::Debug(kDisableTag, "Successfully disabled activity for client [%s - %d].", clientName.c_str(),
                       clientId);
        if (mediaServer)
            EvDebug::Debug(kDisableTag, "Successfully disabled non-default datapaths of Brankel [%s - %d].",
                           clientName.c_str(), clientId);
        audit.setGUIAuditOperation(Msg::ClientActivityDisabledAfterNameChange, 1);
        audit.addGUIAuditParam(clientAuditParameter(clientName), 0, 0, nullptr, nullptr);
    } else if (tran.isStarted()) {
        if (const long status = tran.rollback())
            EvDebug::Debug(kDisableTag,
                           "Error. Failed to Rollback transaction for disableClientActivity. ErrorCode [%d]",
                           static_cast<int>(status));
    }
    hjmChangeOqHostNameAfterNameChange(clientId, newOqHostName, nullptr);
    if (audit.numParam() > 0) audit.guiAudit(0);
    return result;
}

bool HalvornMigrationHandlers::hjmChangeOqHostNameAfterNameChange(int clientId, std::string newOqHostName,
                                                                  DBtran* tran) {
    APP_Client client(tran);
    client.setWhere("id = %d AND oqHostName <> ''", clientId);
    if (const int status = client.rowUpdate(
            "oqHostName = '%s', specialClientFlags = (specialClientFlags | %d | %d), modified = %lu",
            newOqHostName.c_str(), kMigratedAway, kMigratedPackages, static_cast<unsigned long>(std::time(nullptr)))) {
        EvDebug::Error(kHostNameTag,
                       "Error. Failed to change oqHostName and setting migrated flag on client=%d, ErrorCode[%d], "
                       "ErrorMessage[%s].",
                       clientId, status, client.getErrorStr(status).c_str());
        return false;
    }
    SimInstalledPackages packages(tran);
    packages.setWhere("clientId = %d", clientId);
    if (const int status = packages.rowDelete()) {
        EvDebug::Error(kHostNameTag, "Error. Failed to remove packages for client=%d, ErrorCode[%d], ErrorMessage[%s].",
                       clientId, status, packages.getErrorStr(status).c_str());
        return false;
    }
    return true;
}

bool HalvornMigrationHandlers::hjmDisableActivity(int clientId, KZActivityType activityType, DBtran* tran) {
    bool enabled = false;
    if (JMActivityCtrl::isClientEnabled(static_cast<unsigned long>(clientId), activityType, enabled) != 0) return false;
    if (!enabled) return true;
    if (!JMActivityCtrl::disableClient(static_cast<unsigned long>(clientId), activityType)) return false;
    const RecordLookup recorded = findRecord(clientId, kDisabledActivity, static_cast<int>(activityType), tran);
    if (recorded.status != 0) return false;
    if (recorded.recorded) return true;
    std::string error;
    return recordDisabled(clientId, kDisabledActivity, static_cast<int>(activityType), tran, error) == 0;
}
