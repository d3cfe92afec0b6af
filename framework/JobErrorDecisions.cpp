// Job error decision requests: read and replace the rules of an entity.

#include "framework/ConsoleResponse.h"
#include "framework/EvAppMgr.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/entity/App_JobErrorControlManager.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/KzXmlDiffManagedAudit.h"
#include "platform/security/EvSecurityCheck.h"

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

// The rights check of an entity type; 1 allows.
int checkRights(EvSecurityCheck& check, int64_t type, unsigned long userId, long localHalvorn, long id) {
    switch (type) {
    case 3: return check.canManageClient(userId, localHalvorn, id);
    case 28: return check.canManageClientGroup(userId, localHalvorn, id);
    default: return check.canManageRarazize(userId, id);
    }
}

void serializeOrClear(const char* tag, const FkMessageBase& message, std::string& xml) {
    int code = message.serialize(xml, false);
    if (code != 0) {
        EvDebug::Error(tag, "ErrorCode [%d] returned from respErr::serialize.", code);
        xml.clear();
    }
}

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

long EvAppMgr::onMsgGetJobErrorDecision(MessageInfo* /*info*/, std::string& xml) {
    const char* tag = "EvAppMgr::onMsgGetJobErrorDecision";
    EvDebug::DebugLvl(tag, 3, "Input XML String is [%s]", xml.c_str());
    EvEvent event;
    ConsoleFailure failure(event);
    App::GetJobErrorDecisionReq request;
    App::GetJobErrorDecisionResp response;
    bool answered = decodeConsoleRequest(tag, request, xml, failure);
    if (answered) {
        std::string entityXml, rules;
        if (request.isSet(1)) request.getObjectAccessor<KzEntities::GenericEntity>(true, App::GetJobErrorDecisionReqFields::entity)
                ->serialize(entityXml, false);
        int code = App_JobErrorControlManager().getJobErrorRules(entityXml, rules);
        if (code != 0) {
            EvDebug::Error(tag, "ErrorCode [%d] returned from App_JobErrorControlManager::getJobErrorRules", code);
            answered = false;
        } else if (!rules.empty()) {
            App::JovLevelJobErrorDecisionRuleList list;
            if (list.unserialize(rules) == 0) response.setObjectAccessor(list, 1, 1);
        }
    }
    serializeOrClear(tag, answered ? static_cast<const FkMessageBase&>(response) : failure.response(), xml);
    return failure.code();
}

long EvAppMgr::onMsgSetJobErrorDecision(MessageInfo* info, std::string& xml) {
    const char* tag = "EvAppMgr::onMsgSetJobErrorDecision";
    EvDebug::DebugLvl(tag, 3, "Input XML String is [%s]", xml.c_str());
    EvEvent event;
    event.setLocaleId(static_cast<long long>(info->requestValue()));
    ConsoleFailure failure(event);
    App::SetJobErrorDecision request;
    // The new rules and their audit record stand or fall together.
    DBtran tran;
    EvGuiAudit audit(&tran);
    const unsigned long userId = info->userId;
    // Every step either goes on or ends the request with the answer as it stands.
    auto run = [&]() {
        if (!decodeConsoleRequest(tag, request, xml, failure)) return;
        EvSecurityCheck check(static_cast<long long>(info->requestValue()));
        const long localHalvorn = EvAlertEx().getHalvornId();
        std::string entityXml;
        int auditMessageId = 0;
        int rights = 0;
        if (request.isSet(1)) {
            auto* entity = request.getObjectAccessor<KzEntities::GenericEntity>(true, App::SetJobErrorDecisionFields::entity);
            const int64_t type = entity->getint64(EntityFields::entityType);
            const EntityKind* kind = entityKind(type);
            if (!kind) {
                EvDebug::Error(tag, "Unsupported entity type [%d]", static_cast<int>(type));
                return;
            }
            EvMessageContainer parameter;
            parameter.SetMessageID(kind->auditParamMessageId, true);
            parameter << entity->getstring(kind->name);
            audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
            auditMessageId = kind->auditMessageId;
            rights = checkRights(check, type, userId, localHalvorn, static_cast<long>(entity->getint64(kind->id)));
            if (rights == 1) entity->serialize(entityXml, false);
        } else {
            rights = check.canManageRarazize(userId, localHalvorn);
        }
        if (rights != 1) {
            EvDebug::Error(tag, "%s", check.getResponseString().c_str());
            failure.setText(check.getResponseString());
            return;
        }
        App_JobErrorControlManager manager;
        std::string oldRules, newRules;
        int code = manager.getJobErrorRules(entityXml, oldRules);
        if (code != 0) {
            EvDebug::Error(tag,
                           "ErrorCode [%d] returned from App_JobErrorControlManager::getJobErrorRules,Failed to get "
                           "old Job Error rule",
                           code);
            failure.setText("The job error rules could not be read; nothing was changed.");
            return;
        }
        EvDebug::DebugLvl(tag, 3, "Old Job error rules XML [%s]", oldRules.c_str());
        if (request.isSet(App::SetJobErrorDecisionFields::rules))
            request.getObjectAccessor<App::JovLevelJobErrorDecisionRuleList>(true, App::SetJobErrorDecisionFields::rules)
                ->serialize(newRules, false);
        if (tran.startTran() != 0) {
            EvDebug::Error(tag, "Failed to start a transaction: %s", tran.errorText().c_str());
            failure.setText("The job error rules could not be saved.");
            return;
        }
        code = manager.setJobErrorRules(entityXml, newRules);
        if (code != 0) {
            EvDebug::Error(tag, "ErrorCode [%d] returned from App_JobErrorControlManager::setJobErrorRules", code);
            failure.setText("The job error rules could not be saved.");
            return;
        }
        code = manager.getJobErrorRules(entityXml, newRules);
        if (code != 0) {
            EvDebug::Error(tag,
                           "ErrorCode [%d] returned from App_JobErrorControlManager::getJobErrorRules, Failed to get "
                           "new Job Error rules",
                           code);
            failure.setText("The job error rules could not be saved.");
            return;
        }
        EvDebug::DebugLvl(tag, 3, "New Job error rules XML [%s]", newRules.c_str());
        if (auditMessageId != 0 && oldRules != newRules &&
            KzXmlDiffManagedAudit(auditMessageId, userId, rulesDocument(oldRules).c_str(),
                                  rulesDocument(newRules).c_str(), &audit, 1, 0) != 0) {
            failure.setText("The job error rules were not saved: their audit record could not be written.");
            return;
        }
        if (tran.commitTran() != 0) {
            EvDebug::Error(tag, "Failed to commit the job error rules: %s", tran.errorText().c_str());
            failure.setText("The job error rules could not be saved.");
            return;
        }
        EvDebug::DebugLvl(tag, 3, "%s", "Successfully saved Job Error rules");
    };
    run();
    serializeOrClear(tag, failure.response(), xml);
    return 0;
}
