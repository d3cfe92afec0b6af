// The criteria and the entity list of an alert rule.

#include "Db/Proc/NTValidateEntityList.h"
#include "Db/Tbl/NTAvailCriteria.h"
#include "Db/Tbl/NTSelCriteria.h"
#include "Db/Tbl/NTalertNodeTypeMap.h"
#include "Db/Tbl/NTcriteria.h"
#include "platform/log/EvDebug.h"
#include "security/alerts/AlertFields.h"
#include "security/alerts/AlertMsgManager.h"

#include <algorithm>

namespace {

namespace Criteria = KZGui::AlertCriteriaFields;
namespace Criterion = KZGui::AlertRuleCriterionFields;
namespace Options = KZGui::CriteriaOptionsFields;
namespace Tree = KZGui::HalvornTreeNodeFields;

constexpr int kLookupIsolation = 4;
constexpr int kNodeTypeIsolation = 1;

std::vector<KZGui::AlertCriteriaParam> paramsOf(KZGui::AlertRuleDetail& rule) {
    auto* criterion = rule.getObjectAccessor<KZGui::AlertRuleCriterion>(false, alerts::Rule::criterion);
    return criterion ? alerts::listOf<KZGui::AlertCriteriaParam>(*criterion, Criterion::params)
                     : std::vector<KZGui::AlertCriteriaParam>();
}

// The entity list of a tree-node text; false when the text does not decode.
bool entitiesOf(const std::string& text, KZGui::HalvornTreeNode& node) { return node.unserialize(text) == 0; }

std::vector<KzEntities::GenericEntity>& entitiesIn(KZGui::HalvornTreeNode& node) {
    return alerts::listOf<KzEntities::GenericEntity>(node, Tree::entities);
}

// Decodes the stored and the given list for a merge or an exclusion.
bool decodeBoth(const char* tag, const std::string& previous, const std::string& given, KZGui::HalvornTreeNode& old,
                KZGui::HalvornTreeNode& fresh) {
    if (!entitiesOf(previous, old)) {
        EvDebug::Error(tag, "Error : Failed to unserialize oldEntityList");
        return false;
    }
    if (!entitiesOf(given, fresh)) {
        EvDebug::Error(tag, "Error : Failed to unserialize newEntityList");
        return false;
    }
    return true;
}

bool encodeInto(const char* tag, const KZGui::HalvornTreeNode& node, std::string* list) {
    std::string text;
    if (node.serialize(text, true) != 0) {
        EvDebug::Error(tag, "Error : Failed to serialize newEntityList");
        return false;
    }
    *list = text;
    return true;
}

}  // namespace

bool AlertMsgManager::setCriterias(KZGui::AlertRuleDetail rule, KZGui::CriteriaOptions* options, bool escalated) {
    const char* tag = "setCriterias";
    if (!acts(rule, kCriteria, tag, "Not setting criteria")) return true;
    std::vector<KZGui::AlertCriteria>& criteria =
        alerts::listOf<KZGui::AlertCriteria>(alertDetail, alerts::Detail::criteria);
    if (isModification() && criteria.size() > 1) {
        EvDebug::Error(tag,
                       "Criteria modification is not supported for alerts having multiple criteria selected. "
                       "Please modify from halvorn console");
        return true;
    }
    const auto* criterion = rule.getObjectAccessor<KZGui::AlertRuleCriterion>(false, alerts::Rule::criterion);
    const int given = criterion ? static_cast<int>(criterion->getint64(Criterion::criteriaId)) : 0;
    std::vector<int> ids;
    if (given == kEveryCriterion) {
        const int alertTypeId = static_cast<int>(rule.getint64(alerts::Rule::alertTypeId));
        NTAvailCriteria available(nullptr);
        available.setWhere("alertTypeId = %d", alertTypeId);
        available.setIsolationType(kLookupIsolation);
        int rows = 0, rc;
        while ((rc = getNextRow(&available, &rows, -1, 0)) == 0) ids.push_back(available.getDataPtr()->criteriaid);
        if (rc != 100) {
            EvDebug::Error(tag, "Error [%d] in getting criteria for given alertTypeId [%d]", rc, alertTypeId);
            return recordMessage(alerts::kServiceFailed);
        }
    } else {
        ids.push_back(given);
    }
    criteria.clear();
    const std::vector<KZGui::AlertCriteriaParam> params = paramsOf(rule);
    for (int id : ids) {
        EvDebug::DebugLvl(tag, 4, "Getting Criteria ");
        KZGui::AlertCriteria entry;
        entry.setint64(Criteria::criteriaId, id);
        entry.setint64(Criteria::escalationLevel, escalated ? 2 : 1);
        if (!isModification()) {
            entry.setint64(Criteria::repeatSetting1, 1);
            entry.setint64(Criteria::repeatSetting2, 0);
            entry.setint64(Criteria::repeatSetting3, 0);
        } else if (escalated && options) {
            entry.setint64(Criteria::repeatSetting1, options->getint64(Options::repeatSetting1));
            entry.setint64(Criteria::repeatSetting2, options->getint64(Options::repeatSetting2));
            entry.setint64(Criteria::repeatSetting3, options->getint64(Options::repeatSetting3));
        }
        entry.setint64(Criteria::f6_6, 0);
        entry.setint64(Criteria::f7_7, 0);
        if (!isValidParamsForCriteria(params, id)) return recordMessage(alerts::kInvalidCriteriaParams);
        entry.setlistobject(Criteria::params, params);
        criteria.push_back(std::move(entry));
    }
    return true;
}

bool AlertMsgManager::isValidParamsForCriteria(std::vector<KZGui::AlertCriteriaParam> params, int criteriaId) {
    const char* tag = "isValidParamsForCriteria";
    EvDebug::DebugLvl(tag, 4, "Checking whether the paramList provided for the criteria are valid or not. ");
    NTcriteria criterion(nullptr);
    criterion.setWhere("id = %d", criteriaId);
    criterion.setIsolationType(kLookupIsolation);
    if (getOneRow(&criterion, false, -1, 0) != 0) {
        EvDebug::Error(tag, "Error : Given Criteria seems to be invalid Criteria id [%d] not found from table %s",
                       criteriaId, criterion.getTableName().c_str());
        return false;
    }
    char text[1024];
    event.evPrintf(static_cast<unsigned long>(criterion.getDataPtr()->nameID), text, sizeof text, 0);
    const auto marks = std::count(text, text + std::char_traits<char>::length(text), '<');
    return static_cast<size_t>(marks) == params.size();
}

bool AlertMsgManager::doAlertHaveMultipleCriteria(int rule) {
    NTSelCriteria selected(nullptr);
    selected.setWhere("ruleId = %d", rule);
    selected.setIsolationType(kLookupIsolation);
    return getOneRow(&selected, false, -1, 0) == 1004;
}

bool AlertMsgManager::setXmlEntityList(KZGui::AlertRuleDetail rule) {
    const char* tag = "setXmlEntityList";
    EvDebug::DebugLvl(tag, 4, "Getting  XmlEntityList ");
    if (!acts(rule, kEntityList, tag, "Not setting entity list for alert")) return true;
    KZGui::HalvornTreeNode node;
    if (auto* given = rule.getObjectAccessor<KZGui::AlertRuleEntities>(false, alerts::Rule::entities))
        node.setlistobject(Tree::entities,
                           alerts::listOf<KzEntities::GenericEntity>(*given, KZGui::AlertRuleEntitiesFields::entities));
    else
        entitiesIn(node);
    std::string list;
    if (node.serialize(list, true) != 0) {
        EvDebug::Error(tag, "Error : Failed to serialise halvornTreeNode");
        return false;
    }
    if (!isValidEntityList(list)) return false;
    switch (rule.getint64(alerts::Rule::entityListOperation)) {
    case 2: mergeEntitiesList(previousEntityList, &list); break;
    case 3: excludeFromPreviousEntityList(previousEntityList, &list); break;
    default: break;
    }
    alertDetail.setstring(alerts::Detail::entityList, list);
    KZGui::HalvornTreeNode result;
    if (!entitiesOf(list, result)) {
        EvDebug::Error(tag, "Error : Failed to unserialise xmlEntityList");
        return false;
    }
    if (entitiesIn(result).empty()) {
        auto* type = listItem().getObjectAccessor<KZGui::IdName>(false, alerts::Item::alertType);
        NTalertNodeTypeMap nodeTypes(nullptr);
        nodeTypes.setWhere("NTalertTypeID = %d", type ? static_cast<int>(type->getint64(KZGui::IdNameFields::id)) : 0);
        nodeTypes.setIsolationType(kNodeTypeIsolation);
        const int rc = getOneRow(&nodeTypes, false, -1, 0);
        if (rc == 0 || rc == 1004) {
            EvDebug::Error(tag, "Validation Failed : There is no entities associated to this alertrule");
            return recordMessage(alerts::kNoEntities);
        }
    }
    return true;
}

bool AlertMsgManager::isValidEntityList(std::string& entityList) {
    const char* tag = "isValidEntityList";
    NTValidateEntityList validation(nullptr);
    validation.setValues(userId, entityList.c_str());
    int rows = 0;
    if (int rc = getNextRow(&validation, &rows, -1, 0)) {
        EvDebug::Error(tag, "Error while running procedure, Errorcode [%d]", rc);
        return recordMessage(alerts::kServiceFailed);
    }
    if (validation.getDataPtr()->retVal != 1) {
        EvDebug::Error(tag, "Error :Given entities are not valid.");
        return recordMessage(alerts::kInvalidEntities);
    }
    return true;
}

bool AlertMsgManager::mergeEntitiesList(std::string previous, std::string* list) {
    const char* tag = "mergeEntitiesList";
    EvDebug::DebugLvl(tag, 4, "Merging given entities on top of already existing one  ");
    KZGui::HalvornTreeNode old, fresh;
    if (!decodeBoth(tag, previous, *list, old, fresh)) return false;
    std::vector<KzEntities::GenericEntity>& kept = entitiesIn(old);
    for (const KzEntities::GenericEntity& entity : entitiesIn(fresh))
        if (std::find(kept.begin(), kept.end(), entity) == kept.end()) kept.push_back(entity);
    return encodeInto(tag, old, list);
}

bool AlertMsgManager::excludeFromPreviousEntityList(std::string previous, std::string* list) {
    const char* tag = "excludeFromPreviousEntityList";
    EvDebug::DebugLvl(tag, 4, "Excluding entities from already existing one  ");
    KZGui::HalvornTreeNode old, fresh;
    if (!decodeBoth(tag, previous, *list, old, fresh)) return false;
    std::vector<KzEntities::GenericEntity>& kept = entitiesIn(old);
    for (const KzEntities::GenericEntity& entity : entitiesIn(fresh)) {
        auto found = std::find(kept.begin(), kept.end(), entity);
        if (found != kept.end()) kept.erase(found);
    }
    return encodeInto(tag, old, list);
}
