// The alert list item of a rule (alert, type, category, owner, time, state),
// its status bits, its locale and its sender.

#include "Db/Tbl/NTAlertType.h"
#include "Db/Tbl/NTAvailCriteria.h"
#include "Db/Tbl/NTcategory.h"
#include "platform/log/EvDebug.h"
#include "security/alerts/AlertFields.h"
#include "security/alerts/AlertMsgManager.h"

#include <ctime>

namespace {

namespace IdName = KZGui::IdNameFields;
namespace Status = KZGui::AlertRuleStatusFields;

// Both name lookups and the criteria lookup read at this one level, so a change here affects the
// three tables alike.
constexpr int kLookupIsolation = 4;
constexpr int kItemState = 2;

// Status bits of the list item and the alert types a switch needs.
constexpr int64_t kSwitch1Bit = 0x10;
constexpr int64_t kSwitch3Bit = 0x80;
constexpr int64_t kSwitch2Bit = 0x400;
constexpr int64_t kSwitch4Bit = 0x80000;
// For any other alert type switch 4 is ignored without an error, unlike switches 2 and 3, which
// refuse the whole request.
constexpr int64_t kSwitch4AlertType = 74;

// Accepts a missing record, which then counts as id 0. 0 equals none of the types 3, 4 and 74 that
// the status step tests for, so an item without a type passes no type check.
int64_t idOf(KZGui::AlertListItem& item, const FkField& field) {
    const auto* record = item.getObjectAccessor<KZGui::IdName>(false, field);
    return record ? record->getint64(IdName::id) : 0;
}

}  // namespace

// No modification flag guards this step: a modify also rewrites the alert's id, name, type,
// category, owner, description, request time and state, so the rule has to carry the name each
// time. It has to run before setNotifMsgs and SetAlertRuleStatusInAlertDetail, which read the
// alert type back from the list item.
bool AlertMsgManager::setAlertListItem(KZGui::AlertRuleDetail rule) {
    const char* tag = "setAlertListItem";
    EvDebug::DebugLvl(tag, 4, "Extracting information from AlertList Item ");
    KZGui::AlertListItem& item = listItem();
    auto& alert = *item.getObjectAccessor<KZGui::IdName>(true, alerts::Item::alert);
    const auto* given = rule.getObjectAccessor<KzEntities::AlertEntity>(false, alerts::Rule::alert);
    // A rule without an alert record gives id 0 and an empty name, and so ends at the name check
    // below.
    alert.setint64(IdName::id, given ? given->getint64(KzEntities::AlertEntityFields::alertId) : 0);
    const std::string name = given ? given->getstring(KzEntities::AlertEntityFields::alertName) : std::string();
    if (name.empty()) {
        EvDebug::Error(tag, "Error : Invalid alert name alert name is given as empty ");
        return recordMessage(alerts::kEmptyAlertName);
    }
    alert.setstring(IdName::name, name);
    // A missing criterion becomes criteria id 0. That is not kEveryCriterion, so the type is then
    // looked up in the table under id 0.
    const auto* criterion = rule.getObjectAccessor<KZGui::AlertRuleCriterion>(false, alerts::Rule::criterion);
    if (!setTypeAndCategory(
            static_cast<int>(rule.getint64(alerts::Rule::alertTypeId)),
            criterion ? static_cast<int>(criterion->getint64(KZGui::AlertRuleCriterionFields::criteriaId)) : 0))
        return false;
    // The requesting user becomes the owner, on a modify as well as on a create.
    auto& owner = *item.getObjectAccessor<KZGui::IdName>(true, alerts::Item::owner);
    owner.setint64(IdName::id, userId);
    userName = owner.getstring(IdName::name);
    item.setstring(alerts::Item::description, "");
    // The request time is a 32-bit field of the list item.
    item.setint64(alerts::Item::requestTime, static_cast<int32_t>(std::time(nullptr)));
    item.setint64(alerts::Item::state, kItemState);
    return true;
}

// Fills two local records and stores them once both look-ups have succeeded, so a failure leaves
// the item's type and category as they were. The message depends on the rule's type and not on its
// criterion: type 5 without a matching row gives kAlertTypeNotFound, type 0 gives
// kAlertTypeNotGiven.
bool AlertMsgManager::setTypeAndCategory(int alertTypeId, int criteriaId) {
    const int type = fetchAlertTypeFromCriteria(criteriaId, alertTypeId);
    if (type == 0) return recordMessage(alertTypeId ? alerts::kAlertTypeNotFound : alerts::kAlertTypeNotGiven);
    KZGui::IdName typeName, categoryName;
    typeName.setint64(IdName::id, type);
    // No text is recorded on this path. Unless an earlier step left one, getErrorResponse supplies
    // its general text.
    if (!fetchNameAndCategory(typeName, categoryName)) return false;
    listItem().setObjectAccessor(alerts::Item::alertType, typeName);
    listItem().setObjectAccessor(alerts::Item::category, categoryName);
    return true;
}

// Id 97 covers every criterion and so cannot tell the type: the given one is returned as it is,
// and a 0 is refused by the caller. Otherwise the table decides. Criteria 12 with type 7 returns 7
// if that pair exists; criteria 12 with type 0 returns the type of the one row for 12.
int AlertMsgManager::fetchAlertTypeFromCriteria(int criteriaId, int alertTypeId) {
    const char* tag = "fetchAlertTypeFromCriteria";
    if (criteriaId == kEveryCriterion) return alertTypeId;
    NTAvailCriteria available(nullptr);
    if (alertTypeId)
        available.setWhere("criteriaid = %d AND alertTypeId = %d", criteriaId, alertTypeId);
    else
        available.setWhere("criteriaid = %d", criteriaId);
    available.setIsolationType(kLookupIsolation);
    const int rc = getOneRow(&available, false, -1, 0);
    if (rc == 0) return available.getDataPtr()->alertTypeId;
    // 1004 is taken as an ambiguous match. A criterion that several alert types share therefore
    // needs the type in the rule, which narrows the condition to one pair.
    if (rc == 1004)
        EvDebug::Error(tag, "Error :Unable to find unique alertType for given criteriaId [%d]", criteriaId);
    else
        EvDebug::Error(tag, "Error :Unable to find alertType for given criteriaId [%d]", criteriaId);
    return 0;
}

// Needs the id in `alertType` and fills in its name. The category id comes from the type's row, so
// the type has to be read first. When the category is not found, both records are left half
// filled; the caller then drops them.
bool AlertMsgManager::fetchNameAndCategory(KZGui::IdName& alertType, KZGui::IdName& category) {
    const char* tag = "fetchNameAndCategory";
    const int typeId = static_cast<int>(alertType.getint64(IdName::id));
    NTAlertType type(nullptr);
    type.setWhere("id = %d", typeId);
    type.setIsolationType(kLookupIsolation);
    if (getOneRow(&type, false, -1, 0) != 0) {
        EvDebug::Error(tag, "Error :Unable to get alertName detailes from table for alertTypeId [%d]", typeId);
        return false;
    }
    alertType.setstring(IdName::name, type.getDataPtr()->name);
    const int categoryId = type.getDataPtr()->categoryID;
    category.setint64(IdName::id, categoryId);
    NTcategory categories(nullptr);
    categories.setWhere("id = %d", categoryId);
    categories.setIsolationType(kLookupIsolation);
    if (getOneRow(&categories, false, -1, 0) != 0) {
        EvDebug::Error(tag, "Error :Unable to get alert category detailes from table for alertCategoryId [%d]",
                       categoryId);
        return false;
    }
    category.setstring(IdName::name, categories.getDataPtr()->name);
    return true;
}

// Starts from the item's present status and touches four bits, so the other bits of a stored alert
// survive. Example: status 0x401, type 3, switches 1 and 3 on. Switch 1 gives 0x411, switch 2
// being off clears 0x400 and leaves 0x11, switch 3 gives 0x91.
bool AlertMsgManager::SetAlertRuleStatusInAlertDetail(KZGui::AlertRuleDetail& rule) {
    const char* tag = "SetAlertRuleStatusInAlertDetail";
    auto* switches = rule.getObjectAccessor<KZGui::AlertRuleStatus>(false, alerts::Rule::status);
    if (!switches) {
        EvDebug::DebugLvl(tag, 7, "Alert status not set in Alert rule detail. So not modifying status in alert detail");
        return true;
    }
    if (!acts(rule, kStatus, tag, "Not setting alert status")) return true;
    KZGui::AlertListItem& item = listItem();
    const int64_t type = idOf(item, alerts::Item::alertType);
    int64_t status = item.getint64(alerts::Item::status);
    // A switch that is not set counts as off. On a modify with the status flag, leaving out switch
    // 1, 2 or 3 thus clears its bit instead of keeping the stored one.
    auto on = [&switches](const FkField& field) { return switches->isSet(field) && switches->getint64(field) != 0; };
    status = on(Status::switch1) ? status | kSwitch1Bit : status & ~kSwitch1Bit;
    if (on(Status::switch2)) {
        // `status` is a local copy written back at the end, so a refusal here or at switch 3
        // leaves the item's status unchanged.
        if (type != 3) return recordMessage(alerts::kStatusNeedsType3);
        status |= kSwitch2Bit;
    } else {
        status &= ~kSwitch2Bit;
    }
    if (on(Status::switch3)) {
        if (type != 3 && type != 4) return recordMessage(alerts::kStatusNeedsType3Or4);
        status |= kSwitch3Bit;
    } else {
        status &= ~kSwitch3Bit;
    }
    // Switch 4 counts whether set or not; its bit is never cleared.
    if (!isModification() && switches->getint64(Status::switch4) != 0 && type == kSwitch4AlertType)
        status |= kSwitch4Bit;
    item.setint64(alerts::Item::status, status);
    return true;
}

void AlertMsgManager::setAlertLocale(KZGui::AlertRuleDetail rule) {
    const char* tag = "setAlertLocale";
    EvDebug::DebugLvl(tag, 4, "Set alert locale");
    if (!acts(rule, kLocale, tag, "Not setting alert locale")) return;
    const auto* locale = rule.getObjectAccessor<KZGui::AlertLocale>(false, alerts::Rule::locale);
    // A modify without a locale id keeps the stored locale even though the flag is set, while a
    // create without one stores 0.
    if (isModification() && (!locale || !locale->isSet(KZGui::AlertLocaleFields::localeId))) {
        EvDebug::DebugLvl(tag, 4, "Not modifying alert locale since it isnt set.");
        return;
    }
    alertDetail.getObjectAccessor<KZGui::AlertLocale>(true, alerts::Detail::locale)
        ->setint64(KZGui::AlertLocaleFields::localeId,
                   locale ? locale->getint64(KZGui::AlertLocaleFields::localeId) : 0);
}

// Name and address have a flag each, so a modify can change one and keep the other: flags 0x10000
// alone change the display name. setAlertDetail calls this before setAlertListItem, so the alert
// name logged on a modify is the stored one and not the new one.
void AlertMsgManager::setSenderDetails(KZGui::AlertRuleDetail rule) {
    const char* tag = "setSenderDetails";
    auto* item = alertDetail.getObjectAccessor<KZGui::AlertListItem>(false, alerts::Detail::listItem);
    const auto* alert = item ? item->getObjectAccessor<KZGui::IdName>(false, alerts::Item::alert) : nullptr;
    const std::string name = alert ? alert->getstring(IdName::name) : std::string();
    EvDebug::DebugLvl(tag, 4, "Set alert sender details for %s", name.c_str());
    const int flags = static_cast<int>(rule.getint64(alerts::Rule::modificationFlags));
    if (!isModification() || (flags & kSenderName)) {
        alertDetail.setstring(alerts::Detail::senderDisplayName, rule.getstring(alerts::Rule::senderDisplayName));
        EvDebug::DebugLvl(tag, 4, "Sender display name set to%s",
                          alertDetail.getstring(alerts::Detail::senderDisplayName).c_str());
    }
    if (!isModification() || (flags & kSenderEmail)) {
        alertDetail.setstring(alerts::Detail::senderEmail, rule.getstring(alerts::Rule::senderEmail));
        EvDebug::DebugLvl(tag, 4, "Sender email id set to %s",
                          alertDetail.getstring(alerts::Detail::senderEmail).c_str());
    }
}
