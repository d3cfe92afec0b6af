// The recipient, application-filter and notification-text steps of a rule.
// Their merging is not built yet: a step that would have to change its part
// records a text naming itself, so that no detail goes to the alert service
// without the recipients or notifications its rule asks for. A step whose part
// the rule leaves alone (a modify without its flag, a create that gives none)
// succeeds.

#include "platform/log/EvDebug.h"
#include "security/alerts/AlertFields.h"
#include "security/alerts/AlertMsgManager.h"

namespace {

// Whether the rule gives anything in `field`: a record, or a non-empty list.
bool gives(KZGui::AlertRuleDetail& rule, const FkField& field) {
    if (!rule.isSet(field)) return false;
    if (field.kind == FkFieldKind::MessageList) {
        const auto* list = rule.getlistobject(field.pos, field.num, field.classKey, field.fieldKey, false);
        return list && !list->empty();
    }
    if (field.kind == FkFieldKind::Int64List) {
        const auto* list = rule.getlistint64(field, false);
        return list && !list->empty();
    }
    return true;
}

}  // namespace

bool AlertMsgManager::notBuilt(const char* step) {
    EvDebug::Error(step, "Error : %s is not available in this release", step);
    setErrorMsg(std::string("The alert rule step ") + step + " is not available in this release.");
    return false;
}

bool AlertMsgManager::setUserList(KZGui::AlertRuleDetail rule, bool escalated) {
    if (!acts(rule, escalated ? kEscalatedUsers : kUsers, "setUserList", "Not setting user list")) return true;
    if (!isModification() && !gives(rule, escalated ? alerts::Rule::escalatedUsers : alerts::Rule::users)) return true;
    return notBuilt("setUserList");
}

bool AlertMsgManager::setUserGroupList(KZGui::AlertRuleDetail rule, bool escalated) {
    if (!acts(rule, escalated ? kEscalatedUserGroups : kUserGroups, "setUserGroupList", "Not setting user group list"))
        return true;
    if (!isModification() && !gives(rule, escalated ? alerts::Rule::escalatedUserGroups : alerts::Rule::userGroups))
        return true;
    return notBuilt("setUserGroupList");
}

bool AlertMsgManager::setNonOmbrelUserList(KZGui::AlertRuleDetail rule, bool escalated) {
    if (!acts(rule, escalated ? kEscalatedEmailRecipients : kEmailRecipients, "setNonOmbrelUserList",
              "Not setting non ombrel user list"))
        return true;
    if (!isModification() &&
        !gives(rule, escalated ? alerts::Rule::escalatedEmailRecipients : alerts::Rule::emailRecipients))
        return true;
    return notBuilt("setNonOmbrelUserList");
}

bool AlertMsgManager::setNonOmbrelUserListNew(KZGui::AlertRuleDetail rule) {
    if (!acts(rule, kEmailRecipientsNew, "setNonOmbrelUserListNew", "Not setting non ombrel user list")) return true;
    if (!isModification() && !gives(rule, alerts::Rule::emailRecipientsNew)) return true;
    return notBuilt("setNonOmbrelUserListNew");
}

bool AlertMsgManager::setAdUserGroupList(KZGui::AlertRuleDetail rule, bool escalated) {
    if (!acts(rule, escalated ? kEscalatedDirectoryGroups : kDirectoryGroups, "setAdUserGroupList",
              "Not setting external user group list"))
        return true;
    if (!isModification() &&
        !gives(rule, escalated ? alerts::Rule::escalatedDirectoryGroups : alerts::Rule::directoryGroups))
        return true;
    return notBuilt("setAdUserGroupList");
}

bool AlertMsgManager::setAppTypeFilterList(KZGui::AlertRuleDetail rule) {
    if (!acts(rule, kAppTypeFilters, "setAppTypeFilterList", "Not setting app type filter list")) return true;
    if (!isModification() && !gives(rule, alerts::Rule::appTypeFilters)) return true;
    return notBuilt("setAppTypeFilterList");
}

bool AlertMsgManager::setNotifMsgs(KZGui::AlertRuleDetail rule) {
    if (!acts(rule, kNotificationTexts, "setNotifMsgs", "Not setting notification messages")) return true;
    if (!isModification() && !gives(rule, alerts::Rule::notifTypes) && !gives(rule, alerts::Rule::runCommand))
        return true;
    return notBuilt("setNotifMsgs");
}

bool AlertMsgManager::setNotifMsgs(KZGui::AlertRuleAdvancedDetail advanced) {
    if (isModification() && !(advanced.getint64(KZGui::AlertRuleAdvancedDetailFields::modificationFlags) & 0x4)) {
        EvDebug::DebugLvl("setNotifMsgs", 4, "Not setting escalated notification messages");
        return true;
    }
    return notBuilt("setNotifMsgs");
}
