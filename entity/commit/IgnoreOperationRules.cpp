#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityCommit.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "entity/commit/IgnoreOperationRulesItem.h"
#include "framework/LegacyFrame.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Api.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/media/KZMMmountPath.h"
#include "platform/entity/rows/ApplicationRows.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/security/EvSecurityCheck.h"

#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr char kTag[] =
    "int EvAppMgr::SetIgnoreOperationRules(const MsgSetIgnoreHJOpwinRulesItem&, long unsigned int, std::string&) "
    "const";
constexpr long kRefused = 12;
constexpr long kIgnoreAlert = 3021, kRequestAlert = 3020, kChangeCondition = 7, kRefusedCondition = 12;
constexpr unsigned long kIgnoreComment = 0x53000087;
constexpr char kGenericError[] = "Generic error occured.";

constexpr auto kSetIgnoreHJOpwinRules =
    LegacyFrame<MsgSetIgnoreHJOpwinRulesItem>::tagged("EvAppMgr::onMsgSetIgnoreHJOpwinRules").checksSession();

constexpr auto kSetIgnoreHJOpwinRulesEx =
    XmlFrame::answeredBy(
        "EvAppMgr::onMsgSetIgnoreHJOpwinRulesEx",
        nestedGenericFailure<Api::IgnoreOperationWindowRulesResp, Api::IgnoreOperationWindowRulesRespFields::response>)
        .sets(Api::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .fromHeader();

using Level = ApplicationRows::Below;

Level levelOf(const MsgSetIgnoreHJOpwinRulesItem& r) {
    if (r.subclientId) return Level::Subclient;
    if (r.backupSetId) return Level::BackupSet;
    if (r.instanceId) return Level::Instance;
    if (r.appTypeId) return Level::Agent;
    return Level::Client;
}

// The request's ids completed with the parents of its entity, as its
// subclient row gives them; nothing when the read finds no row.
std::optional<MsgSetIgnoreHJOpwinRulesItem> withParents(const MsgSetIgnoreHJOpwinRulesItem& r, EvEvent& event) {
    MsgSetIgnoreHJOpwinRulesItem ids = r;
    const Level level = levelOf(r);
    std::optional<ApplicationRows::EntityPlace> place;
    std::string error;
    const long status = ApplicationRows::firstPlace(
        level, {r.clientId, r.appTypeId, r.instanceId, r.backupSetId, r.subclientId}, place, &error);
    if (status != 0 || !place) {
        event.Debug(kTag,
                    "Database error encountered attempting when opening cursor[APP_application], retCode = [%d], "
                    "Error = [%s].",
                    static_cast<int>(status ? status : 100), error.c_str());
        return std::nullopt;
    }
    if (level <= Level::Instance) {
        ids.clientId = static_cast<uint32_t>(place->clientId);
        ids.appTypeId = static_cast<uint32_t>(place->appTypeId);
    }
    if (level <= Level::BackupSet) ids.instanceId = static_cast<uint32_t>(place->instanceId);
    if (level == Level::Subclient) ids.backupSetId = static_cast<uint32_t>(place->backupSetId);
    return ids;
}

// Sets the flag on the entity of the request's level.
template <class Entity>
int setFlag(Entity&& entity, bool ignore, std::string& text) {
    int status = entity.setIgnoreHalvornOperationRules(ignore, nullptr);
    // A client's setting is written at once; the others are staged.
    if constexpr (!std::is_same_v<std::decay_t<Entity>, ClientProperties>)
        if (status == 0) status = entity.update(nullptr);
    if (status != 0) text = entity.getErrorString(status);
    return status;
}

// One audit parameter per non-empty name of the entity and its parents,
// with the alert taking the id of each.
void addNames(const MsgSetIgnoreHJOpwinRulesItem& ids, Level level, EvGuiAudit& audit, EvAlertEx& alert) {
    EvExternal names(0);
    char name[1024] = {};
    auto add = [&](int message, char* found) {
        const std::string text = found ? found : "";
        if (text.empty()) return false;
        EvMessageContainer parameter;
        parameter.SetMessageID(message, true);
        parameter << text.c_str();
        audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
        return true;
    };
    if (add(0x550000C9, names.getHalvornName(static_cast<int>(ids.halvornId), name)))
        alert.setHalvornId(ids.halvornId, nullptr);
    if (add(0x550000CA, names.getClientName(static_cast<int>(ids.clientId), name)))
        alert.setClientId(ids.clientId, nullptr);
    if (level != Level::Client) {
        char* agent = names.getApplicationTypeName(static_cast<int>(ids.appTypeId), name);
        if (!agent || !*agent) agent = std::strcpy(name, "Default Application Type Name");
        if (add(0x5500055B, agent)) alert.setappTypeId(ids.appTypeId, nullptr);
    }
    if (level <= Level::Instance && add(0x550000CF, names.getInstanceName(static_cast<int>(ids.instanceId), name)))
        alert.setInstanceId(ids.instanceId, nullptr);
    if (level <= Level::BackupSet && add(0x550000D0, names.getBackupSetName(static_cast<int>(ids.backupSetId), name)))
        alert.setBackupsetId(ids.backupSetId, nullptr);
    if (level == Level::Subclient && add(0x550000D3, names.getSubclientNameOQ(static_cast<int>(ids.subclientId), name)))
        alert.setSubClientId(ids.subclientId, nullptr);
}

}  // namespace

int EntityCommitHandlers::SetIgnoreOperationRules(const MsgSetIgnoreHJOpwinRulesItem& r, unsigned long userId,
                                                  std::string& text) const {
    EvEvent event;
    event.setLocaleId(static_cast<long long>(r.requestValue));
    const bool ignore = r.flag != 0;
    const Level level = levelOf(r);
    if ((level == Level::Agent || level == Level::Client) && r.clientId == 0) {
        char message[1025] = {};
        event.evPrintf(Msg::RequestWithoutClient, message, sizeof message);
        text = message;
        return static_cast<int>(Msg::RequestWithoutClient);
    }
    int status = 0;
    const char* levelWord = "client";
    switch (level) {
    case Level::Subclient:
        event.Debug(kTag, "changing ignore higher-level Blackout Window rules for subclientId [%u]", r.subclientId);
        status = setFlag(Subclient(r.subclientId), ignore, text);
        levelWord = "Subclient";
        break;
    case Level::BackupSet:
        event.Debug(kTag, "changing ignore higher-level Blackout Window rules for backupsetId [%u]", r.backupSetId);
        status = setFlag(BackupSet(r.backupSetId), ignore, text);
        levelWord = "Backupset";
        break;
    case Level::Instance:
        event.Debug(kTag, "changing ignore higher-level Blackout Window rules for instanceId [%u]", r.instanceId);
        status = setFlag(Instance(r.instanceId), ignore, text);
        levelWord = "Instance";
        break;
    case Level::Agent:
        event.Debug(kTag, "changing ignore higher-level Blackout Window rules for apptypeId [%u] clientId [%u]",
                    r.appTypeId, r.clientId);
        status = setFlag(KZApplicationType(r.clientId, r.appTypeId), ignore, text);
        levelWord = "JOV";
        break;
    case Level::Client:
        event.Debug(kTag, "changing ignore higher-level Blackout Window rules for clientId [%u]", r.clientId);
        status = setFlag(ClientProperties(r.clientId), ignore, text);
        if (status == 0) {
            MMStartStopOnGoingPruningReq pruning;
            pruning.requestKind = 2;
            pruning.brankelId = r.clientId;
            pruning.ignoreRules = 1;
            if (KZMMmountPath(1).performStartStopPruningConfig(pruning) == 0)
                event.Debug(kTag,
                            "Successfully updated pruning control registry key on the Brankel [%u] for ignore "
                            "higher-level Blackout Window rules option.",
                            r.clientId);
            else
                event.Debug(kTag,
                            "Unable to update pruning control registry key on the Brankel [%u] for ignore "
                            "higher-level Blackout Window rules option.",
                            r.clientId);
        }
        break;
    }
    if (status != 0) return status;

    EvGuiAudit audit(nullptr);
    EvAlertEx alert;
    audit.setGUIAuditOperation(ignore ? 0x540001AB : 0x540001AC, static_cast<int>(userId));
    if (const auto ids = withParents(r, event)) addNames(*ids, level, audit, alert);
    audit.guiAudit(0);
    alert.setAlert(kIgnoreAlert, nullptr);
    alert.SetComments(kIgnoreComment);
    alert << (ignore ? "Ignore" : "Include") << levelWord;
    alert.sendAlert(0, 0, 0);
    return 0;
}

namespace {

// The right of the caller on the request's entity and the parents it has.
bool mayIgnore(const MsgSetIgnoreHJOpwinRulesItem& r, unsigned long userId, long long requestValue, EvEvent& event,
               std::string& refusal) {
    const MsgSetIgnoreHJOpwinRulesItem ids = withParents(r, event).value_or(r);
    EvSecurityCheck security(requestValue);
    if (security.canManageApplication(userId, ids.halvornId, ids.clientId, ids.appTypeId, ids.instanceId,
                                      ids.backupSetId, ids.subclientId) == 1)
        return true;
    refusal = security.getResponseString();
    return false;
}

}  // namespace

long EntityCommitHandlers::onMsgSetIgnoreHJOpwinRules(MessageInfo* info) {
    return runLegacyFrame(*this, kSetIgnoreHJOpwinRules, info,
                          [&](LegacyCall& call, const MsgSetIgnoreHJOpwinRulesItem& r) -> long {
                              EvAlertEx alert;
                              alert.setAlert(kRequestAlert, nullptr);
                              alert.setCondition(kChangeCondition);
                              alert.setWhomId(static_cast<long>(call.userId()), nullptr);
                              alert.setHalvornId(2, nullptr);
                              alert.setClientId(r.clientId, nullptr);
                              std::string text;
                              if (!mayIgnore(r, call.userId(), call.requestValue(), call.event(), text)) {
                                  call.event().Error(call.tag(), "%s", text.c_str());
                                  call.answerStatus(0, text);
                                  alert.setCondition(kRefusedCondition);
                                  alert.setComment(text);
                                  alert.sendAlert(0, 0, 0);
                                  return 0;
                              }
                              if (const int code = SetIgnoreOperationRules(r, call.userId(), text)) {
                                  call.event().Error(call.tag(), "Function failed with error code:[%d]", code);
                                  if (text.empty()) text = call.event().evPrintf(Msg::RequestFailed);
                                  call.answerStatus(0, text);
                                  return 0;
                              }
                              call.event().DebugLvl(call.tag(), 1, "Function completed successfully");
                              call.answerStatus(1, "");
                              return 1;
                          });
}

void EntityCommitHandlers::onMsgSetIgnoreHJOpwinRulesEx(std::string& xml) {
    Api::IgnoreOperationWindowRulesReq request;
    runXmlFrame(kSetIgnoreHJOpwinRulesEx, nullptr, xml, &request, [&](XmlCall& call) -> long {
        namespace E = KzEntities::GenericEntityFields;
        call.event.DebugLvl(call.frame.tag, 1, "Input XML For Ignore Operation Window Rules:[%s].", call.xml.c_str());
        MsgSetIgnoreHJOpwinRulesItem r{};
        if (auto* entity = request.getObjectAccessor<KzEntities::GenericEntity>(
                false, Api::IgnoreOperationWindowRulesReqFields::entity)) {
            r.halvornId = entity->isSet(E::halvornId) ? static_cast<uint32_t>(entity->getint64(E::halvornId)) : 2;
            r.clientId = static_cast<uint32_t>(entity->getint64(E::clientId));
            r.appTypeId = static_cast<uint32_t>(entity->getint64(E::appTypeId));
            r.instanceId = static_cast<uint32_t>(entity->getint64(E::instanceId));
            r.backupSetId = static_cast<uint32_t>(entity->getint64(E::backupSetId));
            r.subclientId = static_cast<uint32_t>(entity->getint64(E::subclientId));
        } else {
            r.halvornId = 2;
        }
        r.flag = request.getint64(Api::IgnoreOperationWindowRulesReqFields::flag) != 0 ? 1 : 0;
        std::string text;
        long code = 0;
        if (!mayIgnore(r, call.userId, static_cast<long long>(call.info->requestValue()), call.event, text))
            code = kRefused;
        else
            code = SetIgnoreOperationRules(r, call.userId, text);
        if (code != 0 && text.empty()) text = kGenericError;
        Api::IgnoreOperationWindowRulesResp response;
        setNestedGenericResponse(response, Api::IgnoreOperationWindowRulesRespFields::response, code, code ? text : "");
        const long answered = call.respond(response);
        call.event.DebugLvl(call.frame.tag, 1, "Output XML:[%s].", call.xml.c_str());
        return answered;
    });
}
