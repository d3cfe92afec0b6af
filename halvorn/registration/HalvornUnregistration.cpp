// The console's unregistration of a registered Halvorn: what the
// registration set up undone here and, unless the Halvorn keeps it, on its
// central server; this Halvorn's unregistered marker is set last, so that a
// failed unregistration leaves the Halvorn listed to be retried.

#include "halvorn/registration/HalvornUnregistration.h"

#include "catalogue/messages/Common.h"
#include "entity/deletion/ForcedDeconfiguration.h"
#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "halvorn/registration/HalvornRegistrationHandlers.h"

#include "Db/Proc/AppSetThirdPartyAppInfo.h"
#include "Db/Proc/MHJ_UnregisterServiceHalvorn.h"
#include "Db/Proc/sec_deleteSecurityAssociationsForEntity.h"
#include "Db/Tbl/APP_FirewallTPPM.h"
#include "Db/Tbl/APP_Halvorn.h"
#include "Db/Tbl/APP_HalvornInfo.h"
#include "Db/Tbl/APP_HalvornProp.h"
#include "Db/Tbl/App_ThirdPartyApp.h"
#include "Db/Tbl/GRC_HalvornProp.h"
#include "Db/Tbl/TM_SubTask.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/db/DBtran.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/entity/services/EvTask.h"
#include "platform/entity/services/EvTaskMgr.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/KzFwCtrlClnt.h"
#include "platform/services/OnDemandServiceClient.h"

#include <string>
#include <vector>

namespace {

const char* const kTag = "EvAppMgr::unregisterHalvorn";
const char kDefaultText[] =
    "Unregistration failed or is not allowed. Please check Server Event Manager log for more details.";
constexpr int kLocalHalvorn = 2, kLocalClient = 2, kNoRow = 100, kManyRows = 1004;
constexpr int kClientEntity = 3, kHalvornMapping = 7, kRegisteredHalvornEntity = 194;
constexpr int kMonitoringSchedule = 19, kRegistered = 27, kUnregisteredMarker = 30, kKeepRemote = 31,
              kOfflineRegistration = 33;
constexpr int kNumberType = 7, kRemoveApplications = 2, kApplicationUser = 1;

namespace Request = EVGui::Fk2RemoveCellRegReqFields;
namespace Info = EVGui::Fk2HalvornInfoFields;

bool found(int rc) { return rc == 0 || rc == kManyRows; }

bool fail(std::string& errorText, const std::string& text) {
    errorText = text;
    return false;
}

// The Halvorn's application and what a router registration kept for it,
// removed on `tran`: false with `errorText`.
bool removeApplications(int halvornId, std::string& errorText, DBtran* tran) {
    // A row that cannot be read is no missing row: without its GUID the
    // removal would leave the Halvorn's application and records behind.
    APP_Halvorn halvorn(tran);
    halvorn.setWhere("id = %d", halvornId);
    const int halvornRead = getOneRow(&halvorn, false, -1, 0);
    if (!found(halvornRead) && halvornRead != kNoRow) return fail(errorText, halvorn.getErrorStr(halvornRead));
    const std::string guid = found(halvornRead) ? halvorn.getDataPtr()->oqGUID : "";
    // Without a GUID no application is the Halvorn's, not even one without a name.
    std::string key;
    App_ThirdPartyApp application(tran);
    application.setWhere("appName = '%s'", guid.c_str());
    if (!guid.empty()) {
        const int applicationRead = getOneRow(&application, false, -1, 0);
        if (!found(applicationRead) && applicationRead != kNoRow)
            return fail(errorText, application.getErrorStr(applicationRead));
        if (found(applicationRead)) key = application.getDataPtr()->appKey;
    }

    App::SetClientThirdPartyAppPropReq removal;
    removal.getProcessinginstructioninfo(true)
        ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
        ->setint64(KzEntities::UserEntityFields::id, kApplicationUser);
    removal.setint64(App::SetClientThirdPartyAppPropReqFields::operation, kRemoveApplications);
    App::ClientThirdPartyAppProp app;
    app.setstring(App::ClientThirdPartyAppPropFields::appKey, key);
    removal.setlistobject(App::SetClientThirdPartyAppPropReqFields::apps,
                          std::vector<App::ClientThirdPartyAppProp>{app});
    std::string xml;
    if (removal.serialize(xml, false) != 0)
        return fail(errorText, "Failed to serialize App::SetClientThirdPartyAppPropReq.");
    AppSetThirdPartyAppInfo applications(tran);
    applications.setValues(xml.c_str(), 0);
    if (const int rc = getOneRow(&applications, false, -1, 0); rc != 0 && rc != kNoRow)
        return fail(errorText, applications.getErrorStr(rc));
    MHJ_UnregisterServiceHalvorn router(tran);
    router.setValues(guid.c_str());
    if (const int rc = getOneRow(&router, false, -1, 0); rc != 0 && rc != kNoRow)
        return fail(errorText, router.getErrorStr(rc));
    return true;
}

// The web server client of a service Halvorn, which the registration
// brought here: deleted, unless it is not here or is the Halvorn's own
// central server. False with `errorText` when the deletion failed.
bool deleteServiceWebServerClient(EVGui::Fk2RemoveCellRegReq& request, unsigned long clientId, std::string& errorText) {
    ClientProperties properties(clientId);
    int globalWebConsole = 0;
    std::string name;
    if (properties.getIsGlobalWebconsoleConfigured(globalWebConsole) != 0 || globalWebConsole != 1 ||
        properties.getServiceHalvornWebServerClientName(name) != 0 || name.empty())
        return true;
    unsigned long webServerId = 0;
    if (KZClient(name, false, 0).getClientId(webServerId) != 0 || webServerId == 0) {
        EvDebug::Debug(kTag, "Service Halvorn Webserver Client[%s] not found on master. Skipping deletion...",
                       name.c_str());
        return true;
    }
    if (webServerId == clientId) {
        EvDebug::Debug(kTag, "%s",
                       "Service Halvorn and Remote ServiceHalvorn Webserver are the same. Skipping deletion...");
        return true;
    }
    App::DeleteClientRequest deletion;
    if (const FkMessageBase* header = request.getProcessinginstructioninfo(false))
        *deletion.getProcessinginstructioninfo(true) = *header;
    KzEntities::GenericEntity client;
    client.setint64(KzEntities::GenericEntityFields::clientId, static_cast<long long>(webServerId));
    client.setstring(KzEntities::GenericEntityFields::clientName, name);
    deletion.getObjectAccessor<App::Associations>(true, App::DeleteClientRequestFields::clients)
        ->setlistobject(App::AssociationsFields::entities, std::vector<KzEntities::GenericEntity>{client});
    std::string xml;
    if (int code = deletion.serialize(xml, false)) {
        errorText = "Failed to serialize App::DeleteClientRequest.";
        EvDebug::Error(kTag, "Error: [%s] errorCode [%d].", errorText.c_str(), code);
        return false;
    }
    // The client deletion takes marked clients only: the client is marked first as a forced clean-up marks it.
    int code = ForcedDeconfiguration::deconfigure(name, ForcedDeconfiguration::kWholeClient, 0);
    if (code == 0) code = LibConfigAppClientProp(0, 0, false, nullptr).deleteClient(xml);
    if (code != 0) {
        errorText = "Failed to delete ServiceHalvorn Webserver client on Master.";
        EvDebug::Error(kTag, "Error: [%s] errorCode [%d] errorResponse[%s].", errorText.c_str(), code, xml.c_str());
        return false;
    }
    EvDebug::Debug(kTag, "Deleted Remote ServiceHalvorn Webserver Client [%s] on Master", name.c_str());
    return true;
}

// Which of the properties 31 and 33 the Halvorn holds.
struct RegistrationKind {
    bool keepRemote = false, offline = false;
};

bool readRegistrationKind(int halvornId, RegistrationKind& kind) {
    GRC_HalvornProp properties(nullptr);
    properties.setWhere("(halvornid = %d and propId IN (%d, %d, %d) AND longVal <> 0)", halvornId, kRegistered,
                        kKeepRemote, kOfflineRegistration);
    int rc = 0;
    while ((rc = getNextRow(&properties, nullptr, -1, 0)) == 0) {
        kind.keepRemote |= properties.getDataPtr()->propId == kKeepRemote;
        kind.offline |= properties.getDataPtr()->propId == kOfflineRegistration;
    }
    if (rc == kNoRow) return true;
    EvDebug::Error(kTag, "Failed to get row from GrcHalvornProp [%d] [%s]", rc, properties.getErrorStr(rc).c_str());
    return false;
}

// The port mappings that the registration gave the Halvorn's central server
// towards this one, and the firewall configuration pushed when any went.
bool removeFirewallMappings(unsigned long clientId) {
    APP_FirewallTPPM mappings(nullptr);
    mappings.setWhere(
        "tppmType = %d and fromEntityType = %d and fromEntityId = %d and toEntityType = %d and toEntityId = %d",
        kHalvornMapping, kClientEntity, static_cast<int>(clientId), kClientEntity, kLocalClient);
    const int rc = mappings.rowDelete();
    if (rc != 0 && rc != kNoRow) {
        EvDebug::Error(kTag, "Unable to delete existing TPPM settings. iRet [%d]. sRet [%s].", rc,
                       mappings.getErrorStr(rc).c_str());
        return false;
    }
    EvDebug::DebugLvl(kTag, 3, "Found and removed TPPMs from metrics registration [%s]. iRet [%d].",
                      rc == 0 ? "yes" : "no", rc);
    if (rc != 0) return true;
    if (CYulError pushed = KzFwCtrlClnt::pushFwCfg(kLocalClient); pushed.IsError()) {
        EvDebug::Error(kTag, "Failed to push firewall settings to client. Error [%s].", pushed.AsString().c_str());
        return false;
    }
    EvDebug::Debug(kTag, "%s", "Successfully enforced firewall restrictions.");
    return true;
}

// The unregistered marker on the Halvorn's central server, when it answers.
bool markOnRemoteSide(int halvornId) {
    APP_Halvorn local(nullptr);
    local.setWhere("id = 2");
    if (const int rc = getOneRow(&local, false, -1, 0); !found(rc)) {
        EvDebug::Error(kTag, "Failed to get local halvorn guid. Error: [%d] [%s]", rc, local.getErrorStr(rc).c_str());
        return false;
    }
    ODSHJMClientForRemoteOQ remote(halvornId, 0);
    if (remote.ConnectToRemoteOQ(1) != 1) {
        EvDebug::Error(kTag,
                       "Failed to connect to remote halvorn. Check if remote halvorn is online. Param [halvornId:%d]",
                       halvornId);
        return true;
    }
    if (!remote.setOQPropOnRemoteHalvorn(local.getDataPtr()->oqGUID, halvornId, kUnregisteredMarker, kNumberType,
                                         "1")) {
        EvDebug::Error(kTag, "Failed to set GRC property on remote OQ. Error: [%d] ", -1);
        return false;
    }
    return true;
}

// The task of the monitoring schedule through the task manager, when it is
// still there, and the property's task id reset.
bool removeMonitoringSchedule(int halvornId) {
    GRC_HalvornProp schedule(nullptr);
    schedule.setWhere(" halvornid = %d and propId = %d", halvornId, kMonitoringSchedule);
    int rc = getOneRow(&schedule, false, -1, 0);
    if (rc == kNoRow) return true;
    if (!found(rc)) {
        EvDebug::Error(kTag, "Error: Failed to get row from table GRC_HalvornProp error code [%d].", rc);
        return false;
    }
    const int taskId = schedule.getDataPtr()->longVal;
    rc = kNoRow;
    if (taskId != 0) {
        TM_SubTask task(nullptr);
        task.setWhere("taskId = %d AND deleted = 0", taskId);
        rc = getOneRow(&task, false, -1, 0);
    }
    if (found(rc)) {
        TMMsg::TaskOperationReq deletion;
        deletion.setlistint64(TMMsg::TaskOperationReqFields::taskIds, {taskId});
        KzEntities::TaskEntity entity;
        entity.setint64(KzEntities::TaskEntityFields::taskId, taskId);
        deletion.setlistobject(TMMsg::TaskOperationReqFields::tasks, std::vector<KzEntities::TaskEntity>{entity});
        deletion.setint64(TMMsg::TaskOperationReqFields::operation, EvTaskMgr::kDeleteTasks);
        std::string xml;
        if (int code = deletion.serialize(xml, false)) {
            EvDebug::Error(kTag, "Failed to serialize task object. Error: %d", code);
            return false;
        }
        EvTaskMgr taskManager;
        if (int code = taskManager.controlTaskManager(2, 0, 1, 0, deletion.getTagID(), xml, false, nullptr, false, "",
                                                      false)) {
            EvDebug::Error(kTag, "Failed to delete the GRC monitoring schedule. Error: %d", code);
            EvDebug::Error(kTag, "%s", taskManager.getErrorString().c_str());
            return false;
        }
    } else if (rc == kNoRow) {
        EvDebug::Debug(kTag,
                       "GRC schedule with taskid [%u] does not exists, this may be deleted. Reset taskid in "
                       "GRC_HalvornProp table.",
                       static_cast<unsigned>(taskId));
    } else {
        EvDebug::Error(kTag, "Error: Failed to get row from table TM_SubTask error code [%d].", rc);
        return false;
    }
    if (const int reset = schedule.rowUpdate("longVal = 0, longlongVal = 0"); reset != 0 && reset != kNoRow) {
        EvDebug::Error(kTag, "%s", "Error: Failed to update table GRC_HalvornProp.");
        return false;
    }
    return true;
}

EVGui::Fk2RemoveCellRegResp responseOf(long long status, const std::string& text) {
    EVGui::Fk2RemoveCellRegResp response;
    response.setint64(EVGui::Fk2RemoveCellRegRespFields::status, status);
    response.setstring(EVGui::Fk2RemoveCellRegRespFields::errorMessage, text);
    return response;
}

// Unregistration deletes clients, schedules and firewall rules: the caller
// must manage this Halvorn.
bool mayUnregister(XmlCall& call) { return call.security.canManageRarazize(call.userId, kLocalHalvorn) == 1; }

// A refusal answers 1 with the security manager's text; a request that does
// not decode, or an answer that cannot be encoded, answers nothing.
int answerRemovalFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    if (failure.code == kXmlUnserializeFailed || failure.code == kXmlSerializeFailed) {
        EvDebug::Error(frame.tag, "%s",
                       failure.code == kXmlUnserializeFailed
                           ? "Error: Failed to unserialize from XMLStr to EVGui::Fk2RemoveCellRegReq"
                           : "Error: Failed to serialize from EVGui::Fk2RemoveCellRegResp to XMLStr");
        xml.clear();
        return 0;
    }
    if (responseOf(1, failure.text.empty() ? kDefaultText : failure.text).serialize(xml, false) != 0) xml.clear();
    return 0;
}

constexpr auto kCellRemoval =
    XmlFrame::answeredBy("EvAppMgr::onMsgCellRemoveReq", answerRemovalFailure)
        .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem, App::RegisterSubsystem, TMMsg::RegisterSubsystem)
        .rights(mayUnregister);

}  // namespace

bool checkServiceHalvornStatus(int halvornId, bool force) {
    APP_HalvornProp roles(nullptr);
    roles.setWhere("(halvornid = %d and halvornType > 0)", halvornId);
    if (force || !found(getOneRow(&roles, false, -1, 0))) return true;
    return ODSHJMClientForRemoteOQ(halvornId, 0).ConnectToRemoteOQ(1) == 1;
}

bool HalvornRegistrationHandlers::onMsgCellRemoveReq(MessageInfo* info, std::string& xml) {
    EVGui::Fk2RemoveCellRegReq request;
    runXmlFrame(kCellRemoval, info, xml, &request, [&](XmlCall& call) -> long {
        // The client deletion acts for the session's user, whoever the request text names.
        request.getProcessinginstructioninfo(true)
            ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, static_cast<long long>(call.userId));
        std::string text = kDefaultText;
        const bool unregistered = unregisterHalvorn(request, text, call.transaction());
        return call.respond(responseOf(unregistered ? 0 : 1, unregistered ? std::string() : text));
    });
    return !xml.empty();
}

bool HalvornRegistrationHandlers::unregisterHalvorn(EVGui::Fk2RemoveCellRegReq request, std::string& errorText,
                                                    FrameTransaction& tran) {
    auto* info = request.getObjectAccessor<EVGui::Fk2HalvornInfo>(false, Request::hjInfo);
    const auto* entity = info ? info->getObjectAccessor<KzEntities::HalvornEntity>(false, Info::halvorn) : nullptr;
    const int halvornId = entity ? static_cast<int>(entity->getint64(KzEntities::HalvornEntityFields::halvornId)) : 0;
    if (halvornId <= kLocalHalvorn) {
        EvDebug::Error(kTag, "Halvorn [%d] is not a registered Halvorn.", halvornId);
        return false;
    }
    unsigned long clientId = 0;
    // A central server that cannot be read would leave its firewall mapping behind.
    if (int rc = KZHalvorn(static_cast<unsigned long>(halvornId)).getClientId(clientId);
        rc != 0 && rc != kEntityNotFound) {
        EvDebug::Error(kTag, "Error [%d] returned from getClientId for Halvorn [%d].", rc, halvornId);
        return false;
    }
    if (!deleteServiceWebServerClient(request, clientId, errorText)) return false;

    if (!checkServiceHalvornStatus(halvornId, request.getint64(Request::force) != 0)) {
        EvDebug::Error(kTag, "%s", "Failed to reach remote halvorn.Services maybe down");
        EvEvent event;
        event << (info ? info->getstring(Info::clientName).c_str() : "");
        errorText = event.evPrintf(Msg::RegisteredHalvornNotReachable);
        return false;
    }
    RegistrationKind kind;
    if (!readRegistrationKind(halvornId, kind)) return false;
    if (CleanupGRCSchedules(halvornId, errorText) != 0) {
        EvDebug::Error(kTag, "Failed to Cleanup GRC Schedule, error: %s", errorText.c_str());
        return false;
    }
    if (!kind.offline) {
        if (!removeFirewallMappings(clientId)) return false;
        if (!kind.keepRemote && !markOnRemoteSide(halvornId)) return false;
    }
    if (!removeMonitoringSchedule(halvornId)) return false;
    if (!cleanupRegistration(halvornId, tran)) {
        EvDebug::Error(kTag, "%s", "Error: Failed to remove the database entries for registered Halvorn.");
        return false;
    }
    std::string error;
    if (int code = ODSHJMClientForRemoteOQ::setGrcHalvornProp(halvornId, kUnregisteredMarker, kNumberType, 1, 0, "",
                                                              error, nullptr)) {
        EvDebug::Error(kTag, "Failed to set GRC property with errorCode [%d], errorstring [%s].", code, error.c_str());
        return false;
    }
    return true;
}

int HalvornRegistrationHandlers::CleanupGRCSchedules(int halvornId, std::string& errorText) {
    const char* tag = "EvAppMgr::CleanupGRCSchedules";
    GRC_HalvornProp schedule(nullptr);
    schedule.setWhere("halvornid = %d and propId = %d AND longVal <> 0", halvornId, kMonitoringSchedule);
    const int rc = getOneRow(&schedule, false, -1, 0);
    if (rc == kNoRow) return 0;
    if (!found(rc)) {
        EvDebug::Error(tag, "Failed to get task id for GRC schedule, errorCode is %d.", rc);
        return 1;
    }
    if (EvTask(0, 0, nullptr, false).deleteTaskReq(std::to_string(schedule.getDataPtr()->longVal), errorText) != 0) {
        EvDebug::Error(tag, "Failed to delete the GRC schedule, error [%s].", errorText.c_str());
        return 1;
    }
    return 0;
}

bool HalvornRegistrationHandlers::cleanupRegistration(int halvornId, FrameTransaction& tran) {
    const char* tag = "EvAppMgr::cleanupRegistration";
    std::string error;
    if (!cleanUpMultihalvornApps(halvornId, error, tran)) {
        EvDebug::Error(tag, "Error: Failed to clean MultihalvornApps, error=[%s]", error.c_str());
        return false;
    }
    if (!cleanupServiceHalvornSecurityAssociations(halvornId, error)) {
        EvDebug::Error(tag, "Error: Failed to clean security associations for service halvorn, error=[%s]",
                       error.c_str());
        return false;
    }
    APP_HalvornInfo connection(nullptr);
    connection.setWhere("halvornId = %d", halvornId);
    if (const int rc = connection.rowDelete(); rc != 0 && rc != kNoRow) {
        EvDebug::Error(tag, "%s", "Error: Failed to delete halvorn entry from APP_HalvornInfo table");
        return false;
    }
    return true;
}

bool HalvornRegistrationHandlers::cleanUpMultihalvornApps(int halvornId, std::string& errorText,
                                                          FrameTransaction& tran) {
    if (tran.start() != 0) return fail(errorText, tran.errorText());
    if (!removeApplications(halvornId, errorText, tran)) {
        tran.rollback();
        return false;
    }
    if (tran.commit() != 0) return fail(errorText, tran.errorText());
    return true;
}

bool HalvornRegistrationHandlers::cleanupServiceHalvornSecurityAssociations(int halvornId, std::string& errorText) {
    Sec_deleteSecurityAssociationsForEntity associations(nullptr);
    associations.setValues(kRegisteredHalvornEntity, halvornId, 0, 0, 0, 0, 0, 0, 0, 0);
    if (const int rc = getOneRow(&associations, false, -1, 0); rc != 0 && rc != kNoRow)
        return fail(errorText, associations.getErrorStr(rc));
    return true;
}
