/*
 * Builds the detail of an alert in alertDetail from one console rule and keeps what the steps
 * share: transaction, user, locale and error text. setAlertDetail is the driver. On a modify it
 * first replaces alertDetail with the stored detail fetched from the alert service, then runs the
 * steps in a fixed order and stops at the first that fails. Steps answer with false, and the text
 * waits in errorMsg for getErrorResponse. setModification has to be called beforehand, or the rule
 * is handled as a create.
 */
#include "security/alerts/AlertMsgManager.h"

#include "platform/entity/services/AppAlert.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkFieldRemoval.h"
#include "platform/net/MessageInfo.h"
#include "security/alerts/AlertFields.h"

// A null `info` gives user 0, an empty name and locale 0. localeId is read back from the event, so
// service calls and localized texts work with the same value.
AlertMsgManager::AlertMsgManager(DBtran& tran, MessageInfo* info)
    : dbTran(&tran), userId(info ? static_cast<int>(info->userId) : 0), userName(info ? info->userName : "") {
    event.setLocaleId(info ? static_cast<long long>(info->requestValue()) : 0);
    localeId = static_cast<unsigned long long>(event.getLocaleId());
}

AlertMsgManager::~AlertMsgManager() = default;

void AlertMsgManager::setErrorMsg(std::string text) {
    errorMsg = std::move(text);
    hasError = true;
}

// A step may fail without recording a text, as fetchNameAndCategory does. The general conversion
// text then stands in.
void AlertMsgManager::getErrorResponse(std::string& out) {
    if (!hasError) recordMessage(alerts::kConversionFailed);
    out = errorMsg;
}

// Returns false so that a step can record its text and fail in one statement. A later call
// replaces the earlier text.
bool AlertMsgManager::recordMessage(unsigned long messageId) {
    setErrorMsg(event.evPrintf(messageId));
    return false;
}

bool AlertMsgManager::acts(const KZGui::AlertRuleDetail& rule, int flag, const char* tag, const char* skipped) const {
    if (!isModification() || (rule.getint64(alerts::Rule::modificationFlags) & flag)) return true;
    EvDebug::DebugLvl(tag, 4, "%s", skipped);
    return false;
}

// The reference points into alertDetail, so do not hold it across an assignment of the whole
// detail.
KZGui::AlertListItem& AlertMsgManager::listItem() {
    return *alertDetail.getObjectAccessor<KZGui::AlertListItem>(true, alerts::Detail::listItem);
}

// Looks at the messages now in the detail, so the answer counts only once setNotifMsgs has run.
// One message of type 1 or 8192, at either level, is enough.
bool AlertMsgManager::isUserAssociationApplicable() {
    for (const KZGui::AlertNotifMsg& message :
         alertEntries<KZGui::AlertNotifMsg>(alertDetail, alerts::Detail::notifications)) {
        const int64_t type = message.getint64(KZGui::AlertNotifMsgFields::notifType);
        if (type == 1 || type == 8192) return true;
    }
    return false;
}

bool AlertMsgManager::setAlertDetail(KZGui::AlertRuleDetail rule) {
    const char* tag = "setAlertDetail";
    EvDebug::DebugLvl(tag, 4, "Extracting information from AlertDetail ");
    // This matters on a create. On a modify the stored detail assigned below replaces all of
    // alertDetail, and setAlertLocale then decides on the locale.
    if (const auto* locale = rule.getObjectAccessor<KZGui::AlertLocale>(false, alerts::Rule::locale))
        alertDetail.setObjectAccessor(alerts::Detail::locale, *locale);
    if (isModification()) {
        KZGui::AlertDetailReq request;
        const auto* alert = rule.getObjectAccessor<KzEntities::AlertEntity>(false, alerts::Rule::alert);
        request.setint64(KZGui::AlertDetailReqFields::alertId,
                         alert ? alert->getint64(KzEntities::AlertEntityFields::alertId) : 0);
        std::string text;
        if (request.serialize(text, true) != 0) {
            EvDebug::DebugLvl(tag, -1, "XML serialize failed for getting alert detail");
            return recordMessage(alerts::kStoredDetailUnavailable);
        }
        AppAlert service;
        // `text` carries the request in and the reply out. Any status other than 0 ends the modify
        // before a step has run.
        if (int status =
                service.controlALertsSystem(2, static_cast<unsigned long>(localeId), static_cast<unsigned long>(userId),
                                            AppAlert::kDetailRequest, text, dbTran)) {
            EvDebug::DebugLvl(tag, -1, "Failed to get alert detail for modify alert operation with error [%d]", status);
            return recordMessage(alerts::kStoredDetailUnavailable);
        }
        KZGui::AlertDetailResp response;
        if (response.unserialize(text) != 0) {
            EvDebug::DebugLvl(tag, -1, "XML unserialize failed for getting alert detail");
            return recordMessage(alerts::kStoredDetailUnavailable);
        }
        const auto* stored =
            response.getObjectAccessor<KZGui::AlertDetail>(false, KZGui::AlertDetailRespFields::detail);
        // A reply without a detail leaves an empty one, and the steps build on that.
        alertDetail = stored ? *stored : KZGui::AlertDetail();
    }
    alertDetail.setint64(alerts::Detail::serviceFlag, 0);
    alertDetail.setint64(alerts::Detail::detailNumber, rule.getint64(alerts::Rule::detailNumber));
    // The rule's associations replace the stored ones, also when it carries none.
    if (!isModification() || (rule.getint64(alerts::Rule::modificationFlags) & kSecurityAssociations)) {
        const auto* associations =
            rule.getObjectAccessor<App::SecurityAssociationForEntityList>(false, alerts::Rule::securityAssociations);
        if (associations)
            alertDetail.setObjectAccessor(alerts::Detail::securityAssociations, *associations);
        else
            removeField(alertDetail, alerts::Detail::securityAssociations);
    }
    setAlertLocale(rule);
    setSenderDetails(rule);
    if (!setAlertListItem(rule) || !setUserList(rule, false) || !setUserGroupList(rule, false) ||
        !setNonOmbrelUserList(rule, false) || !setNonOmbrelUserListNew(rule) || !setAdUserGroupList(rule, false) ||
        !setAppTypeFilterList(rule) || !setNotifMsgs(rule))
        return false;
    // Placed between the normal and the escalated recipients: a create that names only escalated
    // ones is refused. On a modify the lists start as stored, so remaining stored entries count,
    // whatever their level.
    if (isUserAssociationApplicable() && alerts::noRecipients(alertDetail)) {
        EvDebug::Error(tag, "Error : Validation failed the alert rule is not associated to any user");
        return recordMessage(alerts::kNoRecipients);
    }
    if (!setUserList(rule, true) || !setUserGroupList(rule, true) || !setNonOmbrelUserList(rule, true) ||
        !setAdUserGroupList(rule, true) || !setCriterias(rule, nullptr, false) || !setXmlEntityList(rule))
        return false;
    return SetAlertRuleStatusInAlertDetail(rule);
}
