#include "topology/SmartGroupRequests.h"

#include "Db/Proc/APPSCGV2GenerateQuery.h"
#include "Db/Proc/AppSCGHandleReq.h"
#include "Db/Proc/AppSCGRefreshCppWrap.h"
#include "Db/Proc/AppSCGUpdateClientGroupDependency.h"
#include "Db/Tbl/App_SCGRule.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/GenericRespAnswers.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/msg/GenericResponse.h"
#include "platform/msg/XMLSerializer.h"
#include "platform/security/EvSecurityMgr.h"
#include "platform/security/EvSecurityNew.h"
#include "topology/SmartGroupQueryGenerator.h"
#include "topology/TopologyHandlers.h"

#include <cstdlib>
#include <list>
#include <optional>
#include <string>

namespace {

constexpr const char* kTag = "scgHandleRequest";
constexpr int kClientGroupEntity = 28;
constexpr int kUserEntity = 13;
constexpr int kUserGroupEntity = 15;
constexpr int kChangeClientsPermission = 181;
constexpr int kQueryOk = 0, kQueryOlderForm = 3;

// The operation of AppSCGHandleReq for a request kind; 0 for a kind without one.
int operationOf(long long kind) {
    static const struct {
        long long kind;
        int operation;
    } kKinds[] = {{1, 1}, {2, 2}, {3, 5}, {4, 3}, {5, 4}, {8, 6}};
    for (const auto& entry : kKinds)
        if (entry.kind == kind) return entry.operation;
    return 0;
}

// Writes an App::GenericResp of `code` and `text` as the answer.
void answer(std::string& xml, int code, const std::string& text) {
    App::GenericResp response;
    SetGenericResp(response, code, text);
    xml.clear();
    response.serialize(xml);
}

void answerMessage(std::string& xml, int code, int messageId, unsigned long locale) {
    App::GenericResp response;
    SetGenericResp(response, code, messageId, locale);
    xml.clear();
    response.serialize(xml);
}

// Kind 8 without a scope: one scope entity from the owner the group is created as.
void scopeFromOwner(App::ClientGroupInfo& info) {
    auto* scope = info.getlistobject<App::SCGScopeEntity>(App::ClientGroupInfoFields::scope, true);
    if (!scope->empty() || !info.isSet(App::ClientGroupInfoFields::owner)) return;
    auto* owner = info.getObjectAccessor<App::CreateAsAccountInfo>(true, App::ClientGroupInfoFields::owner);
    App::SCGScopeEntity element;
    auto* entity = element.getObjectAccessor<KzEntities::GenericEntity>(true, App::SCGScopeEntityFields::entity);
    auto* userRecord = owner->isSet(App::CreateAsAccountInfoFields::user)
                           ? owner->getObjectAccessor<KzEntities::Record72>(true, App::CreateAsAccountInfoFields::user)
                           : nullptr;
    if (userRecord && userRecord->isSet(KzEntities::Record72Fields::user)) {
        auto* user = userRecord->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::Record72Fields::user);
        entity->setint64(KzEntities::GenericEntityFields::entityType, kUserEntity);
        entity->setint64(KzEntities::GenericEntityFields::userId, user->getint64(KzEntities::UserEntityFields::id));
    } else if (owner->isSet(App::CreateAsAccountInfoFields::userGroup)) {
        auto* group =
            owner->getObjectAccessor<KzEntities::UserGroupEntity>(true, App::CreateAsAccountInfoFields::userGroup);
        entity->setint64(KzEntities::GenericEntityFields::entityType, kUserGroupEntity);
        entity->setint64(KzEntities::GenericEntityFields::userId,
                         group->getint64(KzEntities::UserGroupEntityFields::userGroupId));
    } else {
        return;
    }
    scope->push_back(element);
}

// Runs AppSCGUpdateClientGroupDependency; the code of its answer in `code`.
int updateDependency(int associated, int owner, DBtran* tran, long& code) {
    SprocWrapper<AppSCGUpdateClientGroupDependency, AppSCGUpdateClientGroupDependency_t> procedure(kTag, tran);
    procedure.getCursor()->setValues(associated, owner);
    std::string xml;
    if (int status = procedure.getXMLFromCursor(xml, nullptr, false, true)) return status;
    App::GenericResp response;
    if (int status = response.unserialize(xml)) {
        EvDebug::Error(kTag, "Request could not be processed: Unserialize Error [%d] Response [%s]", status,
                       xml.c_str());
        return status;
    }
    std::string text;
    code = genericResponseCode(response, &text);
    if (code != 0) EvDebug::Error(kTag, "Request could not be processed: Error [%ld:%s]", code, text.c_str());
    return 0;
}

}  // namespace

void getAssociatedGroupsList(int userId, int localeId, App::SCGRuleGroup* node, std::list<int>& groups) {
    static const char* const kErrorTag = "getAssociatedGroupsList";
    auto* children = node->getlistobject<App::SCGGroupRuleWraper>(App::SCGRuleGroupFields::rules, true);
    if (!children->empty()) {
        for (App::SCGGroupRuleWraper& slot : *children)
            getAssociatedGroupsList(
                userId, localeId, slot.getObjectAccessor<App::SCGRuleGroup>(true, App::SCGGroupRuleWraperFields::rule),
                groups);
        return;
    }
    const int64_t propertyId = node->getint64(App::SCGRuleGroupFields::propId);
    if (propertyId == 0) return;
    App::SCGProperty property;
    std::string xml;
    if (!readScgProperty("GetAssociatedGroupsList", userId, localeId, propertyId, property, &xml)) {
        EvDebug::Error(kErrorTag, "Error. Failed to unserialize App::SCGProperty XML object. PropID[%d] XML[%s]",
                       static_cast<int>(propertyId), xml.c_str());
        return;
    }
    const std::string kind = property.getstring(App::SCGPropertyFields::propType);
    const std::string value = node->getstring(App::SCGRuleGroupFields::value);
    if (kind == "CLIENT_GROUP") {
        groups.push_back(static_cast<int>(std::strtol(value.c_str(), nullptr, 10)));
    } else if (kind == "CLIENT_GROUPLIST") {
        App::SCGRuleValueList list;
        if (list.unserialize(value) != 0) {
            EvDebug::Error(kErrorTag,
                           "Error. Failed to unserialize App::SCGRuleValueList XML object. PropID[%d] XML[%s]",
                           static_cast<int>(propertyId), value.c_str());
            return;
        }
        if (auto* ids = list.getlistint64(App::SCGRuleValueListFields::values, false))
            for (int64_t id : *ids) groups.push_back(static_cast<int>(id));
    }
}

int TopologyHandlers::isScgRuleChanged(unsigned long groupId, std::string& ruleQuery, DBtran* tran) {
    static const char* const kRuleTag = "isScgRuleChanged";
    App_SCGRule rules(tran);
    rules.setWhere("scgId=%d", static_cast<int>(groupId));
    const int status = getOneRow(&rules, false, -1, 0);
    if (status == 100) {
        EvDebug::DebugLvl(kRuleTag, 7, "Manual client group[%lu] is converted to smart client group.", groupId);
        return 1;
    }
    if (status != 0 && status != 1004) {
        EvDebug::Error(kRuleTag, "DB Error[%d] while reading the old query for clientgroup[%lu].", status, groupId);
        return 2;
    }
    if (ruleQuery.empty()) {
        EvDebug::DebugLvl(kRuleTag, 7, "Smart clientgroup[%lu] is converted to manual client group.", groupId);
        return 1;
    }
    const char* stored = rules.getDataPtr()->ruleQuery;
    if (ruleQuery == (stored ? stored : "")) {
        EvDebug::DebugLvl(kRuleTag, 7, "Rules for smart client group[%lu] have not been changed.", groupId);
        return 0;
    }
    EvDebug::DebugLvl(kRuleTag, 7, "Rules for smart client group[%lu] have been changed.", groupId);
    return 1;
}

namespace {

// A group whose creator is deleted takes no new clients: an update only refreshes it and is
// answered so. nullopt lets the request go on.
std::optional<int> refuseWithoutCreator(long userId, long long requestValue, long long kind, long groupId,
                                        std::string& xml, DBtran* tran) {
    const long creator = EvSecurityMgr(requestValue).getClientGroupCreator(groupId, tran);
    if (creator > 0) {
        EvDebug::DebugLvl(kTag, 6, "Client Group creator Id is [%d]", static_cast<int>(creator));
        return std::nullopt;
    }
    EvDebug::Debug(kTag, "%s", "ClientGroup creator has been deleted. Hence can't add any new clients.");
    if (kind != 2) return std::nullopt;
    SprocWrapper<AppSCGRefreshCppWrap, AppSCGRefreshCppWrap_t> refresh(kTag, tran);
    refresh.getCursor()->setValues(static_cast<int>(userId), static_cast<int>(groupId));
    if (int status = refresh.getXMLFromCursor(xml, nullptr, false, true)) {
        answer(xml, 1, "Database Error: Could not process the request");
        return status;
    }
    char name[1024] = {};
    EvExternal(0).getServerGroupName(static_cast<unsigned long>(groupId), name);
    EvEvent event;
    event << name;
    answer(xml, 1, event.evPrintf(Msg::GUIMSG_CLIENTGROUP_CREATOR_DELETED_ADD));
    return Msg::GUIMSG_CLIENTGROUP_CREATOR_DELETED_ADD;
}

// The query the rule's XML generates; a failed generation is answered and ends the request.
std::optional<int> generateRuleQuery(App::SCGRuleGroup& rule, std::string& xml, std::string& ruleQuery) {
    std::string ruleXml;
    rule.serialize(ruleXml, true);
    SprocWrapper<APPSCGV2GenerateQuery, APPSCGV2GenerateQuery_t> generation(kTag, nullptr);
    generation.getCursor()->setValues(ruleXml.c_str());
    const int status = getOneRow(generation.getCursor(), false, -1, 0);
    if (status != 0 && status != 1004) {
        answer(xml, 1, "Database Error: Could not process the APPSCGV2GenerateQuery request");
        return status;
    }
    const APPSCGV2GenerateQuery_t& row = *generation.getCursor()->getDataPtr();
    if (row.o_exitCode != kQueryOk) {
        if (row.o_exitCode == kQueryOlderForm)
            EvDebug::Error(kTag, "Rule query Generation had error [%d:%s] RuleXML[%s]", row.o_exitCode,
                           row.o_exitMessage, ruleXml.c_str());
        else
            EvDebug::DebugLvl(kTag, 1, "Rule query Generation had error [%d:%s] RuleXML[%s]", row.o_exitCode,
                              row.o_exitMessage, ruleXml.c_str());
        answer(xml, 2,
               row.o_exitCode == kQueryOlderForm ? "Rule query Generation returned error of V1 format"
                                                 : "Rule query Generation returned error");
        return 0;
    }
    ruleQuery = row.o_ruleQuery ? row.o_ruleQuery : "";
    EvDebug::DebugLvl(kTag, 7, "APPSCGV2GenerateQuery ruleQuery[%s]", ruleQuery.c_str());
    return std::nullopt;
}

// A changed rule needs the caller's Change Clients right, and a plan's group keeps its rule.
std::optional<int> refuseRuleChange(long userId, unsigned long locale, long groupId, std::string& xml, DBtran* tran) {
    EvSecurityNew rights(tran, static_cast<int>(locale));
    bool allowed = false;
    rights.hasPermissionForUserOnEntity(allowed, kChangeClientsPermission, static_cast<int>(userId), kClientGroupEntity,
                                        static_cast<int>(groupId), 0, 0, 0, 0, 0, 0, 0, 0);
    if (!allowed) {
        EvDebug::Error(kTag, "%s", "User does not have Change Clients rights on the client group");
        answer(xml, Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION, rights.getErrorMessage());
        return Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION;
    }
    KZClientGroup group(static_cast<unsigned long>(groupId));
    bool plan = false;
    int status = group.lookup(tran);
    if (status == 0) status = group.isPlanClientGroup(plan, tran);
    if (status != 0) {
        answerMessage(xml, 1, Msg::GUIMSG_DBERROR, locale);
        return status;
    }
    if (!plan) return std::nullopt;
    EvDebug::Error(kTag, "SCG Id: [%d] is a plan SCG. Cannot edit rule.", static_cast<int>(groupId));
    answerMessage(xml, Msg::GUIMSG_CANNOT_EDIT_PLAN_SCG, Msg::GUIMSG_CANNOT_EDIT_PLAN_SCG, locale);
    return Msg::GUIMSG_CANNOT_EDIT_PLAN_SCG;
}

// Whether the procedure's answer to an update is a failure.
bool handlingFailed(const std::string& xml) {
    std::string tag;
    uint32_t key = 0;
    App::GenericResp failure;
    return XMLSerializer().GetTagAndTagIDFromXML(xml, tag, key) == 0 && key == failure.getTagID() &&
           failure.unserialize(xml) == 0 && genericResponseCode(failure, nullptr) > 0;
}

// The dependencies of an updated or refreshed group, then those of the groups a created or
// updated rule names; the first failure's status.
int updateDependencies(long userId, unsigned long locale, long long kind, long groupId, App::SCGRuleGroup* rule,
                       const std::string& xml, DBtran* tran) {
    int status = 0;
    long code = 0;
    if (kind == 2 || kind == 3) status = updateDependency(0, static_cast<int>(groupId), tran, code);
    if (status == 0 && code == 0 && (kind == 1 || kind == 2)) {
        App::PerformClientGroupResp response;
        response.unserialize(xml);
        auto* created =
            response.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupRespFields::clientGroupInfo);
        const int owner = static_cast<int>(
            created->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup)
                ->getint64(KzEntities::ClientGroupEntityFields::clientGroupId));
        std::list<int> associated;
        getAssociatedGroupsList(static_cast<int>(userId), static_cast<int>(locale), rule, associated);
        for (int group : associated) {
            if ((status = updateDependency(group, owner, tran, code)) != 0 || code != 0) break;
        }
    }
    if (status == 0 && code != 0) status = static_cast<int>(code);
    return status;
}

}  // namespace

int TopologyHandlers::scgHandleRequest(long userId, long long requestValue, std::string& xml,
                                       App::PerformClientGroupReq& request, DBtran* tran) {
    const unsigned long locale = static_cast<unsigned long>(EvReturnData::returnLocaleId(requestValue));
    EvDebug::DebugLvl(kTag, 6, "Input request [%s]", request.logXML().c_str());
    const std::string requestText = xml;
    const long long kind = request.getint64(App::PerformClientGroupReqFields::operationType);
    App::ClientGroupInfo* info =
        request.isSet(App::PerformClientGroupReqFields::clientGroupInfo)
            ? request.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo)
            : nullptr;
    App::SCGRuleGroup* rule =
        info && info->isSet(App::ClientGroupInfoFields::scgRule)
            ? info->getObjectAccessor<App::SCGRuleGroup>(true, App::ClientGroupInfoFields::scgRule)
            : nullptr;
    if (!rule && (kind == 1 || kind == 2)) {
        EvDebug::DebugLvl(kTag, 6, "%s", "No rule specified in input xml");
        answer(xml, 0, "");
        return 0;
    }
    long groupId = 0;
    if (kind != 1 && info && info->isSet(App::ClientGroupInfoFields::clientGroup))
        groupId = static_cast<long>(
            info->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup)
                ->getint64(KzEntities::ClientGroupEntityFields::clientGroupId));
    if (kind != 1 && groupId > 0)
        if (const auto refused = refuseWithoutCreator(userId, requestValue, kind, groupId, xml, tran)) return *refused;
    const int operation = operationOf(kind);
    if (operation == 0) {
        EvDebug::DebugLvl(kTag, 1, "%s", "Unhandled Smart Client Group Request");
        answer(xml, 2, "Unhandled Smart Client Group Request");
        return 0;
    }
    std::string ruleQuery;
    if (rule && (kind == 1 || kind == 2 || kind == 8))
        if (const auto failed = generateRuleQuery(*rule, xml, ruleQuery)) return *failed;
    const bool smartFlag = info && info->isSet(App::ClientGroupInfoFields::isSmartClientGroup);
    if (kind == 8 && smartFlag) scopeFromOwner(*info);
    if (kind == 2 && smartFlag && groupId > 0) {
        const int changed = isScgRuleChanged(static_cast<unsigned long>(groupId), ruleQuery, tran);
        if (changed == 2) {
            answerMessage(xml, 1, Msg::GUIMSG_DBERROR, locale);
            return 2;
        }
        if (changed == 1)
            if (const auto refused = refuseRuleChange(userId, locale, groupId, xml, tran)) return *refused;
    }
    {
        SprocWrapper<AppSCGHandleReq, AppSCGHandleReq_t> handling(kTag, tran);
        handling.getCursor()->setValues(static_cast<int>(userId), operation, requestText.c_str(), ruleQuery.c_str());
        if (int status = handling.getXMLFromCursor(xml, nullptr, false, true)) {
            EvDebug::Error(kTag, "%s", "AppSCGHandleReqProc failed to execute.");
            answerMessage(xml, 1, Msg::GUIMSG_DBERROR, locale);
            return status;
        }
    }
    EvDebug::DebugLvl(kTag, 10, "AppSCGHandleReqProc returned XML: [%s]", xml.c_str());
    if (kind == 2 && handlingFailed(xml)) {
        EvDebug::Error(kTag, "AppSCGHandleReqProc has failed with XML response: [%s]", xml.c_str());
        return 1;
    }
    const int status = updateDependencies(userId, locale, kind, groupId, rule, xml, tran);
    EvDebug::DebugLvl(kTag, 6, "Output response [%s]", xml.c_str());
    if (status != 0) answer(xml, 2, "Database Error: Could not process the request");
    return status;
}
