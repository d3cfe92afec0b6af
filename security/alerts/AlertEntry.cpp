// The entry of the alert requests: a rule request is converted (through the
// alert message manager), a create or modify request prepared and handed to
// the alert service, its security associations applied; every other request
// goes to the service as it came.

#include "Db/Tbl/NTnotificationNonOmbrelUsers.h"
#include "Db/Tbl/NTnotificationRule.h"
#include "catalogue/messages/Common.h"
#include "framework/FrameTransaction.h"
#include "framework/StoredInput.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/LogMonitoring.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvQuery.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/MessageInfo.h"
#include "security/alerts/AlertFields.h"
#include "security/alerts/AlertMsgManager.h"
#include "security/alerts/EvAppAlert.h"
#include "security/alerts/SecurityAlertsHandlers.h"

#include <string>

namespace {

namespace CustomQuery = KZGui::CustomQueryDetailsForAlertFields;

constexpr const char* kTag = "EvAppMgr::HandleAlertMsg";
constexpr unsigned long kRuleCreateRequest = 0x12F4A8A;
constexpr unsigned long kRuleModifyRequest = 0x13C720C;
constexpr long kConversionFailed = 1;
constexpr int kAlertEntityType = 64;
constexpr int64_t kCustomQueryAlertType = 65;
constexpr int64_t kPasswordNotification = 512;

// The alert request a message type comes to: a rule request's, or its own.
unsigned long alertRequestOf(unsigned long messageType) {
    if (messageType == kRuleCreateRequest) return AppAlert::kCreateRequest;
    if (messageType == kRuleModifyRequest) return AppAlert::kModifyRequest;
    return messageType;
}

bool routed(unsigned long messageType) {
    const unsigned long alert = alertRequestOf(messageType);
    return alert == AppAlert::kCreateRequest || alert == AppAlert::kModifyRequest;
}

// A create or a modify request with its alert detail.
struct AlertRequest {
    KZGui::AlertCreateReq create;
    KZGui::AlertModifyReq modify;
    bool isCreate;

    explicit AlertRequest(unsigned long messageType) : isCreate(messageType == AppAlert::kCreateRequest) {}
    FkMessageBase& message() { return isCreate ? static_cast<FkMessageBase&>(create) : modify; }
    KZGui::AlertDetail& detail() {
        return isCreate ? *create.getObjectAccessor<KZGui::AlertDetail>(true, KZGui::AlertCreateReqFields::detail)
                        : *modify.getObjectAccessor<KZGui::AlertDetail>(true, KZGui::AlertModifyReqFields::detail);
    }
};

// The alert record of a detail's list item (number 1 the id, 2/2 the name).
KZGui::IdName alertOf(KZGui::AlertDetail& detail) {
    auto* item = detail.getObjectAccessor<KZGui::AlertListItem>(false, alerts::Detail::listItem);
    auto* alert = item ? item->getObjectAccessor<KZGui::IdName>(false, alerts::Item::alert) : nullptr;
    return alert ? *alert : KZGui::IdName();
}

// What of `detail` cannot be stored: an id of its list item or of a recipient
// that names no entity, or an alert name or an e-mail recipient longer than
// its column; null when all can.
const char* unstorable(KZGui::AlertDetail& detail) {
    namespace IdName = KZGui::IdNameFields;
    auto* item = detail.getObjectAccessor<KZGui::AlertListItem>(false, alerts::Detail::listItem);
    for (const FkField* field :
         {&alerts::Item::alert, &alerts::Item::category, &alerts::Item::alertType, &alerts::Item::owner}) {
        const auto* record = item ? item->getObjectAccessor<KZGui::IdName>(false, *field) : nullptr;
        if (record && !isEntityId(record->getint64(IdName::id))) return "An id of the alert's list item";
    }
    const KZGui::IdName alert = alertOf(detail);
    if (!fitsColumn(NTnotificationRule_desc, "notificationName", alert.getstring(IdName::name)))
        return "The alert's name";
    for (const FkField& list : kAlertRecipientLists)
        if (const auto* entries = detail.getlistobject<KZGui::IdIdName>(list, false))
            for (const KZGui::IdIdName& entry : *entries)
                if (!isEntityId(entry.getint64(KZGui::IdIdNameFields::id))) return "A recipient's id";
    for (const FkField* list :
         {&alerts::Detail::emailRecipients, &alerts::Detail::emailRecipients1, &alerts::Detail::emailRecipients2})
        if (const auto* entries = detail.getlistobject<KZGui::IdIdName>(*list, false))
            for (const KZGui::IdIdName& entry : *entries)
                if (!fitsColumn(NTnotificationNonOmbrelUsers_desc, "nonOmbrelUserName",
                                entry.getstring(KZGui::IdIdNameFields::name)))
                    return "An e-mail recipient";
    return nullptr;
}

// The text copy of a protected field takes the field's protected form.
void copyProtected(FkMessageBase& record, const FkField& password, const FkField& copy) {
    if (!record.isSet(password)) return;
    const std::string& text = record.getpstringobjectByRef(password).value;
    if (!text.empty()) record.setstring(copy, text);
}

// A type-65 detail's custom query: its criteria list turned into the query
// criteria text. 0, or the code of a text that does not decode.
long prepareCustomQuery(KZGui::AlertDetail& detail, EvQuery& query) {
    const char* tag = "EvAppMgr::ProcessXMLMessage";
    KZGui::CustomQueryDetailsForAlert details;
    if (details.unserialize(detail.getstring(alerts::Detail::customQuery)) != 0) {
        EvDebug::Error(tag, "Error in unserializing custom query details xml");
        return kXmlUnserializeFailed;
    }
    query.setQueryId(static_cast<int>(details.getint64(CustomQuery::queryId)));
    int result = 0;
    const std::string criteriaText = details.getstring(CustomQuery::criteriaList);
    if (!criteriaText.empty()) {
        LogMonitoring::CriteriaList criteria;
        if (criteria.unserialize(criteriaText) != 0) {
            EvDebug::Error(tag, "Error in unserializing criteria List xml");
            result = Msg::GUIMSG_XMLERROR;
        } else {
            details.setstring(CustomQuery::criteriaList, criteria.getSerializedXMLString(true));
            details.setstring(
                CustomQuery::queryCriteria,
                query.getQueryCriteriaString(criteria, result, detail.getstring(alerts::Detail::entityList)));
        }
    }
    const std::string additionalText = details.getstring(CustomQuery::additionalInfo);
    if (!additionalText.empty()) {
        KZGui::QueryAdditionalInfo additional;
        if (additional.unserialize(additionalText) != 0) {
            EvDebug::Error(tag, "Error in unserializing Additional query info xml");
            result = Msg::GUIMSG_XMLERROR;
        } else {
            details.setstring(CustomQuery::additionalInfo, additional.getSerializedXMLString(true));
        }
    }
    details.setstring(CustomQuery::f3_6, "");
    detail.setstring(alerts::Detail::customQuery, details.getSerializedXMLString(true));
    return result;
}

// The text of a failure code of the entry.
std::string failureText(EvEvent& event, long code) {
    if (code == kXmlInitializeFailed) return kInitializeFailedText;
    if (code == kXmlUnserializeFailed) return kUnserializeFailedText;
    char text[1024];
    event.evPrintf(static_cast<unsigned long>(code), text, sizeof text, event.getLocaleId());
    return text;
}

// The entry answers the console's generic response. A routed request's
// transaction is started by the worker before the conversion, and the
// message layer started and the request decoded once converted; other types
// go without any of them.
constexpr XmlFrame kAlertEntry = XmlFrame::generic(kTag).startsNoLayer().decodesOnCall();
// The preparation decodes the converted text; its codes are its result and
// the entry answers them.
constexpr XmlFrame kPreparation = XmlFrame::unanswered("EvAppMgr::ProcessXMLMessage").startsNoLayer().decodesOnCall();

// The request handed to the alert service, on the entry's transaction when
// it has one: false after the failure's line, answered when the service left
// no answer.
bool handedOver(XmlCall& call, unsigned long halvornId, unsigned long locale, unsigned long userId,
                unsigned long messageType, DBtran* tran) {
    AppAlert service;
    if (service.controlALertsSystem(halvornId, locale, userId, messageType, call.xml, tran) == 0) return true;
    EvDebug::DebugLvl(kTag, 7, "Error controlling alert system for halvornId [%lu]. ErrorString [%s]", halvornId,
                      service.getErrorString().c_str());
    if (call.xml.empty()) call.answerFailure(kXmlDispatchFailed, call.event.evPrintf(alerts::kServiceFailed));
    return false;
}

// The stored alert committed; a commit that fails answers the database's text.
long committed(XmlCall& call) {
    FrameTransaction& tran = call.transaction();
    if (long status = tran.commit()) {
        EvDebug::Error(kTag, "The alert could not be committed: %s", tran.errorText().c_str());
        return call.answerFailure(status, tran.errorText());
    }
    return 0;
}

// After the service answered a create or a modify: rolled back when it
// stored nothing (its answer kept), else the detail's security associations
// set on the alert and the whole committed.
long settled(XmlCall& call, AlertRequest& request, unsigned long locale, unsigned long userId) {
    FrameTransaction& tran = call.transaction();
    std::string& xml = call.xml;
    KZGui::AlertDetail& detail = request.detail();
    KZGui::IdName alert = alertOf(detail);
    long long alertId = alert.getint64(KZGui::IdNameFields::id);
    if (request.isCreate) {
        KZGui::AlertCreateResp response;
        if (response.unserialize(xml) != 0 || response.getint64(KZGui::AlertCreateRespFields::alertId) < 1) {
            tran.rollback();
            return 0;
        }
        alertId = response.getint64(KZGui::AlertCreateRespFields::alertId);
    } else {
        KZGui::GenericResp response;
        if (response.unserialize(xml) != 0) {
            tran.rollback();
            return 0;
        }
        std::string text;
        const long answered = genericResponseCode(response, &text);
        if (answered == AppAlert::kChangedWithNotice) {
            App::GenericResp notice;
            notice.setint64(App::GenericRespFields::warningCode, AppAlert::kChangedWithNotice);
            notice.setstring(App::GenericRespFields::warningMessage, text);
            xml = notice.getSerializedXMLString(true);
            return committed(call);
        }
        if (answered != 0) {
            tran.rollback();
            return 0;
        }
    }
    auto* associations =
        detail.getObjectAccessor<App::SecurityAssociationForEntityList>(false, alerts::Detail::securityAssociations);
    if (associations) {
        App::SecurityAssociationForEntityList list(*associations);
        EntityProperties security(userId, locale, false, tran);
        if (security.setSecurityNew(list, true, kAlertEntityType, static_cast<unsigned long>(alertId), 0, 0, 0, 0, 0, 0,
                                    0, 0, false) != 0) {
            const long failed = security.getErrorCode();
            EvDebug::Error("HandleAlertMsg", "Failed to set security on the alert entity with error code [%ld]",
                           failed);
            call.answerFailure(failed, security.getErrorMessage());
            EvAlertEx raised;
            if (request.isCreate) {
                raised.SetComments(alerts::kSecurityFailedOnCreate);
                raised << alert.getstring(KZGui::IdNameFields::name);
            } else {
                raised.SetComments(alerts::kStoredDetailUnavailable);
            }
            raised.sendAlert(0, 0, 0);
            tran.rollback();
            return 0;
        }
    }
    return committed(call);
}

}  // namespace

EvAppAlert::EvAppAlert() = default;
EvAppAlert::~EvAppAlert() = default;

long EvAppAlert::HandleAlertMsg(MessageInfo* info, unsigned long halvornId, unsigned long locale, unsigned long userId,
                                unsigned long messageType, std::string& xml) {
    AlertRequest request(alertRequestOf(messageType));
    runXmlFrame(kAlertEntry, info, xml, &request.message(), [&](XmlCall& call) -> long {
        locale = static_cast<unsigned long>(call.event.getLocaleId());
        if (!routed(messageType)) {
            handedOver(call, halvornId, locale, userId, messageType, nullptr);
            return 0;
        }
        // The conversion, the service and the security step share one transaction.
        FrameTransaction& tran = call.transaction();
        if (tran.start() != 0) {
            EvDebug::Error(kTag, "The transaction could not be started: %s", tran.errorText().c_str());
            return call.answerFailure(kConversionFailed, tran.errorText());
        }
        long code = ProcessXMLMessage(info, xml, messageType);
        if (code == 0) code = call.startLayer();
        if (code == 0) code = call.decode();
        if (code != 0) {
            tran.rollback();
            return call.answerFailure(code, code == kConversionFailed ? xml : failureText(call.event, code));
        }
        // A service that failed or answered nothing leaves the transaction to the frame's rollback.
        if (!handedOver(call, halvornId, locale, userId, alertRequestOf(messageType), tran) || xml.empty()) return 0;
        return settled(call, request, locale, userId);
    });
    return 0;
}

long EvAppAlert::ProcessXMLMessage(MessageInfo* info, std::string& xml, unsigned long messageType) {
    AlertRequest request(alertRequestOf(messageType));
    return runXmlFrame(kPreparation, info, xml, &request.message(), [&](XmlCall& call) -> long {
        EvQuery query(0, nullptr);
        if (messageType == kRuleCreateRequest || messageType == kRuleModifyRequest) {
            // The call's transaction is not started: the manager's statements
            // run inside the entry's open one.
            AlertMsgManager manager(call.transaction(), info);
            std::string converted;
            const bool done = messageType == kRuleCreateRequest
                                  ? manager.convertAlertRuleCreateReqToAlertCreateReq(xml, converted, info)
                                  : manager.convertAlertRuleModifyReqToAlertModifyReq(xml, converted, info);
            if (!done) {
                manager.getErrorResponse(xml);
                return kConversionFailed;
            }
            xml = converted;
        }
        if (long failed = call.decode()) return failed;
        KZGui::AlertDetail& detail = request.detail();
        if (const char* what = unstorable(detail)) {
            EvDebug::Error(kTag, "%s cannot be stored.", what);
            return kXmlUnserializeFailed;
        }
        for (KZGui::CmdBrowseInfo& command : alertEntries<KZGui::CmdBrowseInfo>(detail, alerts::Detail::commands))
            copyProtected(command, KZGui::CmdBrowseInfoFields::password, KZGui::CmdBrowseInfoFields::passwordText);
        for (KZGui::AlertNotifMsg& message :
             alertEntries<KZGui::AlertNotifMsg>(detail, alerts::Detail::notifications)) {
            if (message.getint64(KZGui::AlertNotifMsgFields::notifType) != kPasswordNotification) continue;
            if (auto* account =
                    message.getObjectAccessor<KZGui::AlertNotifAccount>(false, KZGui::AlertNotifMsgFields::account))
                copyProtected(*account, KZGui::AlertNotifAccountFields::password,
                              KZGui::AlertNotifAccountFields::passwordText);
        }
        long result = 0;
        auto* item = detail.getObjectAccessor<KZGui::AlertListItem>(false, alerts::Detail::listItem);
        auto* type = item ? item->getObjectAccessor<KZGui::IdName>(false, alerts::Item::alertType) : nullptr;
        if (type && type->getint64(KZGui::IdNameFields::id) == kCustomQueryAlertType)
            result = prepareCustomQuery(detail, query);
        xml = request.message().getSerializedXMLString(true);
        return result;
    });
}
