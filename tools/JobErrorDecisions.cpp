// Job error decision requests: read and replace the rules of an entity.

#include "catalogue/messages/Common.h"
#include "framework/StoredInput.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/services/App_JobErrorControlManager.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/KzXmlDiffManagedAudit.h"
#include "platform/security/EvSecurityCheck.h"
#include "tools/ToolsHandlers.h"

namespace {

// What the set request uses per entity type.
struct EntityKind {
    int64_t type;
    int auditMessageId;
    int auditParamMessageId;
    FkField name, id;
};

namespace EntityFields = KzEntities::GenericEntityFields;
const EntityKind kEntityKinds[] = {
    {1, 0x54000142, 0x550000c9, EntityFields::halvornName, EntityFields::halvornId},
    {3, 0x54000111, 0x550000ca, EntityFields::clientName, EntityFields::clientId},
    {28, 0x5400015d, 0x550000de, EntityFields::clientGroupName, EntityFields::clientGroupId},
};

const EntityKind* entityKind(int64_t type) {
    for (const EntityKind& kind : kEntityKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

// The rights check of the set request, on the decoded entity: the entity
// type's check, or the Halvorn's without an entity. An entity type without
// rules passes here and is answered by the worker.
bool mayManageEntity(XmlCall& call) {
    auto& request = call.requestAs<App::SetJobErrorDecision>();
    EvSecurityCheck& check = call.security;
    const long localHalvorn = EvAlertEx().getHalvornId();
    if (!request.isSet(App::SetJobErrorDecisionFields::entity))
        return check.canManageRarazize(call.userId, localHalvorn) == 1;
    const auto* entity =
        request.getObjectAccessor<KzEntities::GenericEntity>(false, App::SetJobErrorDecisionFields::entity);
    const int64_t type = entity->getint64(EntityFields::entityType);
    const EntityKind* kind = entityKind(type);
    if (!kind) return true;
    const long id = static_cast<long>(entity->getint64(kind->id));
    switch (type) {
    case 3: return check.canManageClient(call.userId, localHalvorn, id) == 1;
    case 28: return check.canManageClientGroup(call.userId, localHalvorn, id) == 1;
    default: return check.canManageRarazize(call.userId, id) == 1;
    }
}

constexpr auto kGetJobErrorDecision = XmlFrame::console("EvAppMgr::onMsgGetJobErrorDecision").defaultLocale();
// The new rules and their audit record are written in the request's
// transaction: they stand or fall together.
constexpr auto kSetJobErrorDecision =
    XmlFrame::console("EvAppMgr::onMsgSetJobErrorDecision").owned().rights(mayManageEntity);

// A response document holding `rules` (nothing when the text is empty).
std::string rulesDocument(const std::string& rules) {
    App::GetJobErrorDecisionResp document;
    App::JovLevelJobErrorDecisionRuleList list;
    if (!rules.empty() && list.unserialize(rules) == 0) document.setObjectAccessor(list, 1, 1);
    std::string text;
    document.serialize(text, false);
    return text;
}

}  // namespace

long ToolsHandlers::onMsgGetJobErrorDecision(MessageInfo* info, std::string& xml) {
    const char* tag = kGetJobErrorDecision.tag;
    EvDebug::DebugLvl(tag, 3, "Input XML String is [%s]", xml.c_str());
    App::GetJobErrorDecisionReq request;
    return runXmlFrame(kGetJobErrorDecision, info, xml, &request, [&](XmlCall& call) {
        App::GetJobErrorDecisionResp response;
        std::string entityXml, rules;
        if (request.isSet(1))
            request.getObjectAccessor<KzEntities::GenericEntity>(true, App::GetJobErrorDecisionReqFields::entity)
                ->serialize(entityXml, false);
        int code = App_JobErrorControlManager().getJobErrorRules(entityXml, rules);
        if (code != 0) {
            EvDebug::Error(tag, "ErrorCode [%d] returned from App_JobErrorControlManager::getJobErrorRules", code);
            return call.respondGeneric();
        }
        if (!rules.empty()) {
            App::JovLevelJobErrorDecisionRuleList list;
            if (list.unserialize(rules) == 0) response.setObjectAccessor(list, 1, 1);
        }
        return call.respond(response);
    });
}

long ToolsHandlers::onMsgSetJobErrorDecision(MessageInfo* info, std::string& xml) {
    const char* tag = kSetJobErrorDecision.tag;
    EvDebug::DebugLvl(tag, 3, "Input XML String is [%s]", xml.c_str());
    App::SetJobErrorDecision request;
    // The answer is the generic response in every case.
    runXmlFrame(kSetJobErrorDecision, info, xml, &request, [&](XmlCall& call) {
        EvGuiAudit audit(call.tran);
        std::string entityXml;
        int auditMessageId = 0;
        if (request.isSet(App::SetJobErrorDecisionFields::entity)) {
            auto* entity =
                request.getObjectAccessor<KzEntities::GenericEntity>(false, App::SetJobErrorDecisionFields::entity);
            const int64_t type = entity->getint64(EntityFields::entityType);
            const EntityKind* kind = entityKind(type);
            if (!kind) {
                EvDebug::Error(tag, "Unsupported entity type [%d]", static_cast<int>(type));
                return call.respondGeneric();
            }
            // An id its field takes (32 bits) that names no entity.
            if (const long long id = entity->getint64(kind->id); !isEntityId(id)) {
                EvDebug::Error(tag, "Entity id [%lld] of entity type [%d] names no entity", id, static_cast<int>(type));
                return call.fail(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
            }
            EvMessageContainer parameter;
            parameter.SetMessageID(kind->auditParamMessageId, true);
            parameter << entity->getstring(kind->name);
            audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
            auditMessageId = kind->auditMessageId;
            entity->serialize(entityXml, false);
        }
        App_JobErrorControlManager manager;
        std::string oldRules, newRules;
        if (int code = manager.getJobErrorRules(entityXml, oldRules)) {
            EvDebug::Error(tag,
                           "ErrorCode [%d] returned from App_JobErrorControlManager::getJobErrorRules,Failed to get "
                           "old Job Error rule",
                           code);
            return call.answerFailure(1, "The job error rules could not be read; nothing was changed.");
        }
        EvDebug::DebugLvl(tag, 3, "Old Job error rules XML [%s]", oldRules.c_str());
        if (request.isSet(App::SetJobErrorDecisionFields::rules))
            request
                .getObjectAccessor<App::JovLevelJobErrorDecisionRuleList>(false, App::SetJobErrorDecisionFields::rules)
                ->serialize(newRules, false);
        if (int code = manager.setJobErrorRules(entityXml, newRules)) {
            EvDebug::Error(tag, "ErrorCode [%d] returned from App_JobErrorControlManager::setJobErrorRules", code);
            return call.answerFailure(1, "The job error rules could not be saved.");
        }
        EvDebug::DebugLvl(tag, 3, "%s", "Successfully saved Job Error rules");
        // The rules are saved; a read-back that fails leaves them without an
        // audit record.
        if (int code = manager.getJobErrorRules(entityXml, newRules)) {
            EvDebug::Error(tag,
                           "ErrorCode [%d] returned from App_JobErrorControlManager::getJobErrorRules, Failed to get "
                           "new Job Error rules",
                           code);
            return call.respondGeneric();
        }
        EvDebug::DebugLvl(tag, 3, "New Job error rules XML [%s]", newRules.c_str());
        if (auditMessageId != 0 && oldRules != newRules &&
            KzXmlDiffManagedAudit(auditMessageId, call.userId, rulesDocument(oldRules).c_str(),
                                  rulesDocument(newRules).c_str(), &audit, 1, 0) != 0)
            return call.answerFailure(1,
                                      "The job error rules were not saved: their audit record could not be written.");
        return call.respondGeneric();
    });
    return 0;
}
