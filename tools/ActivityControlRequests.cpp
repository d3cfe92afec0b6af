// Activity control requests: the list runs its procedure and hands on its
// text (read again only when the body did not write it as the list); the set runs its procedure between two snapshots of the entity's
// activity control, audits the difference, raises the Halvorn's information
// events and has the DDB stores in maintenance mode resynchronised when the
// DDB activity comes back on.

#include "Db/Proc/APPGetActivityControl.h"
#include "Db/Proc/APPGetActivityControlXML.h"
#include "Db/Proc/APPSetActivityControl.h"
#include "catalogue/ActivityType.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/GenericResponse.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/entity/media/IDXSIDBStoreDB.h"
#include "platform/entity/media/MMDebug.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/KzXmlDiffManagedAudit.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "tools/ToolsHandlers.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace Entity = KzEntities::GenericEntityFields;

constexpr long kDatabaseFailed = -1;
constexpr unsigned long kLocalHalvorn = 2;
// The audit parameters naming the entity, shared with the other audits of entities.
constexpr int kAuditHalvornName = 0x550000C9, kAuditClientName = 0x550000CA, kAuditAgentName = 0x550000CE;

constexpr auto kGetActivityList =
    XmlFrame::generic("EvAppMgr::onMsgGetActivityControlAdvancedList")
        .onLayerFailure(kXmlStepCodes)
        .lines(kDefaultLines.withInitialize("Error [%d] return from FkMessageBase::Initialize."))
        .onInitializeFailure({kXmlStepCode, Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR});
// The snapshots, the procedure and the store service each run on their own:
// no transaction spans the request.
constexpr auto kSetActivityControl =
    XmlFrame::generic("EvAppMgr::onMsgSetActivityControlAdvanced")
        .onLayerFailure(kXmlAnsweredStepCodes)
        .readsUndecoded()
        .lines(kDefaultLines.withInitialize("ErrorCode [%d] return from FkMessageBase::Initialize."));

// The entity's activity control as APPGetActivityControlXML answers it; false
// (logged) when it cannot be read. `when` is "before" or "after".
bool snapshot(const char* tag, const std::string& entityXml, const char* when, std::string& xml) {
    APPGetActivityControlXML table(nullptr);
    table.setValues(entityXml.c_str());
    if (int rc = table.openCursor()) {
        EvDebug::Error(tag,
                       "Error in opening cursor for the stored procedure  [APPGetActivityControlXML]. Unable to audit "
                       "SetActivityControl.DB Error - %s",
                       table.getErrorStr(rc).c_str());
        return false;
    }
    if (int rc = table.fetchCursor()) {
        const std::string error = table.getErrorStr(rc);
        table.closeCursor();
        EvDebug::Error(tag,
                       "Error in fetching cursor for the stored Procedure [APPGetActivityControlXML]. Unable to audit "
                       "SetActivityControl.DB Error - %s",
                       error.c_str());
        return false;
    }
    const char* text = table.getDataPtr()->xmlStr;
    xml = text ? text : "";
    table.closeCursor();
    EvDebug::DebugLvl(tag, 10, "XML from DB %s setting activity control - %s ", when, xml.c_str());
    return true;
}

// The audit parameters of the entity: the client and the agent, or the Halvorn.
void addEntityParams(EvGuiAudit& audit, const KzEntities::GenericEntity& entity) {
    EvExternal names(0);
    char name[256] = {};
    EvMessageContainer parameter;
    if (entity.isSet(Entity::appTypeId) && entity.getint64(Entity::appTypeId) != 0) {
        parameter.SetMessageID(kAuditClientName, true);
        parameter << names.getClientName(static_cast<int>(entity.getint64(Entity::clientId)), name);
        audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
        parameter.SetMessageID(kAuditAgentName, true);
        parameter << names.getApplicationTypeName(static_cast<int>(entity.getint64(Entity::appTypeId)), name);
    } else {
        parameter.SetMessageID(kAuditHalvornName, true);
        parameter << names.getHalvornName(static_cast<int>(kLocalHalvorn), name);
    }
    audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
}

// The options of an activity control in order: activity type and whether it is enabled.
using Options = std::vector<std::pair<int64_t, bool>>;

Options optionsOf(App::EntityActivityControl& control) {
    Options options;
    auto* list = control.getlistobject<App::ActivityControlOptions>(App::EntityActivityControlFields::options, false);
    for (const App::ActivityControlOptions& option : list ? *list : std::vector<App::ActivityControlOptions>())
        options.emplace_back(option.getint64(App::ActivityControlOptionsFields::activityType),
                             option.getint64(App::ActivityControlOptionsFields::enabled) != 0);
    return options;
}

const std::pair<int64_t, bool>* findType(const Options& options, int64_t type) {
    for (const auto& option : options)
        if (option.first == type) return &option;
    return nullptr;
}

// One information event per type of the new list that is new or switched.
void raiseHalvornEvents(EvEvent& event, const Options& before, const Options& after) {
    std::unique_ptr<LibConfigAppHalvornProp> halvorn;
    for (const auto& [type, enabled] : after) {
        const auto* old = findType(before, type);
        if (old && old->second == enabled) continue;
        if (!halvorn) halvorn = std::make_unique<LibConfigAppHalvornProp>(0, nullptr);
        if (unsigned long eventId = halvorn->getActivityInfoEvent(static_cast<unsigned long>(type), enabled))
            event.InfoEvent(eventId, 0, 0);
    }
}

// The stores in maintenance mode marked for resync, and the audit of their number.
void resynchroniseStores(const char* tag, unsigned long userId) {
    MMDebug log("IDXSIDBStoreDB");
    IDXSIDBStoreDB store(&log);
    int marked = 0;
    IDXSIDBStoreDB::SToggleDDBActParams params;
    params.ddbActivityEnabled = true;
    params.markMaintenanceStores = true;
    params.storesMarked = &marked;
    if (int rc = store.OnToggleDDBActivity(params)) {
        EvDebug::Debug(tag,
                       "Informational message: Unable to run post processing routine after DDB activity was enabled. "
                       "iRet [%d].",
                       rc);
        return;
    }
    if (marked < 0) return;
    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(static_cast<int>(Msg::DdbStoresMarkedForResync), static_cast<int>(userId));
    EvMessageContainer parameter;
    parameter.SetMessageID(static_cast<int>(Msg::DdbStoresMarkedCount), true);
    parameter << marked;
    audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    audit.guiAudit(0);
}

// The DDB resynchronisation when the DDB activity went from disabled to enabled.
void checkDdbActivity(const char* tag, unsigned long userId, const Options& before, const Options& after) {
    const auto* old = findType(before, ActivityType::DeduplicationDatabase);
    if (!old) {
        EvDebug::Debug(tag,
                       "Old DDB activity setting not found. Cannot determine if stores have to be marked for resync.");
        return;
    }
    const auto* now = findType(after, ActivityType::DeduplicationDatabase);
    if (!now) {
        EvDebug::Debug(tag,
                       "New DDB activity setting not found. Cannot determine if stores have to be marked for resync.");
        return;
    }
    EvDebug::DebugLvl(tag, 3, "New DDB Activity setting [%d].", now->second ? 1 : 0);
    if (old->second || !now->second) {
        EvDebug::DebugLvl(tag, 3,
                          "No change in DDB activity or DDB activity was disabled. Skip marking stores for "
                          "resync.");
        return;
    }
    EvDebug::Debug(tag, "DDB activity has been enabled. DDB stores in maintenance mode will be marked for resync.");
    resynchroniseStores(tag, userId);
}

// What follows a change: the events of a Halvorn-wide entity and the DDB check.
void followChange(XmlCall& call, const KzEntities::GenericEntity& entity, const std::string& beforeXml,
                  const std::string& afterXml) {
    const char* tag = call.frame.tag;
    App::EntityActivityControl before, after;
    if (int rc = before.unserialize(beforeXml)) {
        EvDebug::Debug(tag, "Failed to unserialize old EntityActivityControl xml. iRet [%d].", rc);
        return;
    }
    if (int rc = after.unserialize(afterXml)) {
        EvDebug::Debug(tag, "Failed to unserialize new EntityActivityControl xml. iRet [%d].", rc);
        return;
    }
    const Options oldOptions = optionsOf(before), newOptions = optionsOf(after);
    if (const auto* old = findType(oldOptions, ActivityType::DeduplicationDatabase))
        EvDebug::DebugLvl(tag, 3, "Old DDB Activity setting [%d].", old->second ? 1 : 0);
    if (entity.getint64(Entity::clientId) <= 0 && entity.getint64(Entity::clientGroupId) <= 0)
        raiseHalvornEvents(call.event, oldOptions, newOptions);
    checkDdbActivity(tag, call.userId, oldOptions, newOptions);
}

}  // namespace

long ToolsHandlers::onMsgGetActivityControlAdvancedList(MessageInfo* info, std::string& xml) {
    long outcome = 0;
    // The worker leaves the procedure's text as the answer; the frame answers
    // only a message layer that cannot start.
    const long framed = runXmlFrame(kGetActivityList, info, xml, nullptr, [&](XmlCall& call) -> long {
        const char* tag = call.frame.tag;
        EvDebug::DebugLvl(tag, 6, "Received Activity List Request for user[%ld]", static_cast<long>(call.userId));
        const std::string request = call.xml;
        SprocWrapper<APPGetActivityControl, APPGetActivityControl_t> procedure(tag, nullptr);
        procedure.getCursor()->setValues(static_cast<int>(call.userId), request.c_str());
        call.xml.clear();
        App::ActivityControlAdvancedListResp list;
        bool written = false;
        if (procedure.getWrittenXmlFromCursor(list, &written, call.xml, nullptr, false, true) != 0) {
            EvDebug::Error(tag, "Recieved error issuing request to DB [%s].", procedure.getErrorString().c_str());
            call.xml.clear();
            outcome = kDatabaseFailed;
            return 0;
        }
        if (!written && !call.xml.empty() && list.unserialize(call.xml) != 0) {
            std::string text;
            outcome = handle_GenericResp(tag, call.xml, text);
            return 0;
        }
        EvDebug::DebugLvl(tag, 6, "Returning Success");
        return 0;
    });
    return framed != 0 ? framed : outcome;
}

long ToolsHandlers::onMsgSetActivityControlAdvanced(MessageInfo* info, std::string& xml) {
    long outcome = 0;
    // A request that does not decode is not refused: its entity is an empty
    // one, on the local Halvorn, and the procedure judges the text.
    App::ActivityControlAdvancedReq request;
    runXmlFrame(kSetActivityControl, info, xml, &request, [&](XmlCall& call) -> long {
        const char* tag = call.frame.tag;
        auto& entity =
            *request.getObjectAccessor<KzEntities::GenericEntity>(true, App::ActivityControlAdvancedReqFields::entity);
        if (!entity.isSet(Entity::halvornId)) entity.setint64(Entity::halvornId, kLocalHalvorn);
        EvGuiAudit audit(nullptr);
        addEntityParams(audit, entity);
        std::string entityXml;
        if (entity.serialize(entityXml, false) != 0)
            EvDebug::Error(tag, "failed to serialize generic entity for fetching halvorn activity control");

        std::string beforeXml;
        const bool audited = snapshot(tag, entityXml, "before", beforeXml);
        EvDebug::DebugLvl(tag, 6, "Received Activity Control Request for user[%ld]", static_cast<long>(call.userId));
        const std::string requestText = call.xml;
        SprocWrapper<APPSetActivityControl, APPSetActivityControl_t> procedure(tag, nullptr);
        procedure.getCursor()->setValues(static_cast<int>(call.userId), requestText.c_str());
        call.xml.clear();
        if (procedure.getXMLFromCursor(call.xml, nullptr, false, true) != 0) {
            EvDebug::Error(tag, "Received error issuing request to DB [%s].", procedure.getErrorString().c_str());
            return call.answerFailure(kDatabaseFailed, procedure.getErrorString());
        }
        if (call.xml.empty()) {
            EvDebug::Error(tag, "Returned string length == 0");
            char text[1024] = {};
            call.event.evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR, text, sizeof text, call.event.getLocaleId());
            return call.answerFailure(kXmlUnserializeFailed, text);
        }
        KZGui::GenericResp response;
        if (response.unserialize(call.xml) != 0) {
            std::string text;
            outcome = handle_GenericResp(tag, call.xml, text);
            return 0;
        }
        std::string text;
        if (const long code = genericResponseCode(response, &text)) return call.answerFailure(code, text);

        std::string afterXml;
        if (audited && snapshot(tag, entityXml, "after", afterXml)) {
            const int rc = KzXmlDiffManagedAudit(static_cast<int>(Msg::ActivityControlChanged), call.userId,
                                                 beforeXml.c_str(), afterXml.c_str(), &audit, 1, 0);
            if (rc == -1)
                EvDebug::DebugLvl(tag, 7, "Error in Audit Operation Id for changing  activity control");
            else
                EvDebug::DebugLvl(tag, 7, "The Audit Operation Id for changing Halvorn activity control is [%d]", rc);
            followChange(call, entity, beforeXml, afterXml);
        }
        EvDebug::DebugLvl(tag, 6, "Returning Success");
        return call.respondGeneric();
    });
    return outcome;
}
