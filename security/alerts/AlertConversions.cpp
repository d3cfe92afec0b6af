// The console's rule requests turned into the alert service's create and
// modify requests.

#include "Db/Tbl/NTnotificationRule.h"
#include "platform/log/EvDebug.h"
#include "security/alerts/AlertFields.h"
#include "security/alerts/AlertMsgManager.h"

namespace {

namespace Advanced = KZGui::AlertRuleAdvancedDetailFields;
namespace Criteria = KZGui::AlertCriteriaFields;
namespace Options = KZGui::CriteriaOptionsFields;

constexpr int kLookupIsolation = 4;
constexpr int64_t kRegularRepeat = 0x1;

// What the log says of a request text that does not decode: not the text,
// which may hold passwords.
std::string withheld(const std::string& text) { return "(" + std::to_string(text.size()) + " characters)"; }

// `request` encoded into `out`, logged with its passwords left out.
bool encodeRequest(const char* tag, const FkMessageBase& request, std::string& out, const char* logFormat) {
    if (request.serialize(out, true) != 0) {
        EvDebug::Error(tag, "Error : Serialzation failed of xml alertCreateReq ");
        return false;
    }
    EvDebug::DebugLvl(tag, 4, logFormat, request.logXML().c_str());
    return true;
}

}  // namespace

bool AlertMsgManager::convertAlertRuleCreateReqToAlertCreateReq(std::string ruleRequest, std::string& out,
                                                                MessageInfo*) {
    const char* tag = "convertAlertRuleCreateReqToAlertCreateReq";
    KZGui::AlertRuleCreateReq request;
    if (request.unserialize(ruleRequest) != 0) {
        EvDebug::Error(tag, "Error : Unserialzation failed of xml alertRuleCreateReqXml %s",
                       withheld(ruleRequest).c_str());
        return false;
    }
    EvDebug::DebugLvl(tag, 4, "Extracting information from AlertRuleCreateReq ");
    // A step that stops without recording a text fails the conversion too.
    if (!extractAlertRuleCreateReqXml(request) && !hasError) getErrorResponse(errorMsg);
    return getAlertCreateReqXml(out);
}

bool AlertMsgManager::extractAlertRuleCreateReqXml(KZGui::AlertRuleCreateReq request) {
    const auto* rule = request.getObjectAccessor<KZGui::AlertRuleDetail>(false, KZGui::AlertRuleCreateReqFields::rule);
    return setAlertDetail(rule ? *rule : KZGui::AlertRuleDetail());
}

bool AlertMsgManager::getAlertCreateReqXml(std::string& out) {
    const char* tag = "getAlertCreateReqXml";
    EvDebug::DebugLvl(tag, 4, "Getting  alertCreateReqXml  from AlertDetail ");
    if (hasError) {
        EvDebug::Error(tag, "Error : One or more error has encountere while  processing the input xml . ");
        return false;
    }
    KZGui::AlertCreateReq request;
    request.setObjectAccessor(KZGui::AlertCreateReqFields::detail, alertDetail);
    request.setint64(KZGui::AlertCreateReqFields::userId, userId);
    return encodeRequest(tag, request, out, "  AlertCreateReqXml : %s ");
}

bool AlertMsgManager::convertAlertRuleModifyReqToAlertModifyReq(std::string ruleRequest, std::string& out,
                                                                MessageInfo*) {
    const char* tag = "convertAlertRuleModifyReqToAlertModifyReq";
    EvDebug::DebugLvl(tag, 4, "convertAlertRuleModifyReqToAlertModifyReq");
    KZGui::AlertRuleModifyReq request;
    if (request.unserialize(ruleRequest) != 0) {
        EvDebug::Error(tag, "Error : Unserialization failed of xml alertRuleCreateReqXml %s",
                       withheld(ruleRequest).c_str());
        return false;
    }
    auto* advanced =
        request.getObjectAccessor<KZGui::AlertRuleAdvancedDetail>(true, KZGui::AlertRuleModifyReqFields::advanced);
    auto* rule = advanced->getObjectAccessor<KZGui::AlertRuleDetail>(true, Advanced::rule);
    const auto* alert = rule->getObjectAccessor<KzEntities::AlertEntity>(false, alerts::Rule::alert);
    const int alertId = alert ? static_cast<int>(alert->getint64(KzEntities::AlertEntityFields::alertId)) : 0;
    NTnotificationRule stored(nullptr);
    stored.setWhere("id = '%d'", alertId);
    stored.setIsolationType(kLookupIsolation);
    if (getOneRow(&stored, false, -1, 0) != 0) {
        EvDebug::Error(tag, "Error : While getting alert information from ntnotificatiorule ");
        return false;
    }
    const NTnotificationRule_t& row = *stored.getDataPtr();
    previousNotifTypes = row.notifType;
    previousEntityList = row.xmlEntityList ? row.xmlEntityList : "";
    ruleId = row.id;
    EvDebug::DebugLvl(tag, 4, "Extracting information from AlertRuleModifyReq ");
    if (!extractAlertRuleModifyReqXml(request) && !hasError) getErrorResponse(errorMsg);
    setModificationFlags();
    return getAlertModifyReqXml(out);
}

bool AlertMsgManager::extractAlertRuleModifyReqXml(KZGui::AlertRuleModifyReq request) {
    const char* tag = "extractAlertRuleModifyReqXml";
    EvDebug::DebugLvl(tag, 4, "Extracting information from alertRuleModifyReq ");
    setModification();
    auto& advanced =
        *request.getObjectAccessor<KZGui::AlertRuleAdvancedDetail>(true, KZGui::AlertRuleModifyReqFields::advanced);
    const auto* rule = advanced.getObjectAccessor<KZGui::AlertRuleDetail>(false, Advanced::rule);
    if (!setAlertDetail(rule ? *rule : KZGui::AlertRuleDetail())) return false;
    std::vector<KZGui::AlertCriteria>& criteria =
        alertEntries<KZGui::AlertCriteria>(alertDetail, alerts::Detail::criteria);
    if (criteria.size() == 1) {
        if (advanced.getint64(Advanced::modificationFlags) & kRegularRepeat) {
            EvDebug::DebugLvl(tag, 4, "Setting regular repeated notification");
            const auto* options = advanced.getObjectAccessor<KZGui::CriteriaOptions>(false, Advanced::criteriaOptions);
            const FkField from[] = {Options::repeatSetting1, Options::repeatSetting2, Options::repeatSetting3};
            const FkField to[] = {Criteria::repeatSetting1, Criteria::repeatSetting2, Criteria::repeatSetting3};
            for (size_t k = 0; k < 3; ++k) criteria[0].setint64(to[k], options ? options->getint64(from[k]) : 0);
        }
    } else {
        EvDebug::DebugLvl(tag, 4, "Not setting regular repeated notification");
    }
    alertDetail.setint64(alerts::Detail::advancedSetting, advanced.getint64(Advanced::advancedSetting));
    return setNotifMsgs(advanced);
}

bool AlertMsgManager::getAlertModifyReqXml(std::string& out) {
    const char* tag = "getAlertModifyReqXml";
    EvDebug::DebugLvl(tag, 4, "Getting  alertModifyReqXml  from AlertDetail ");
    if (hasError) return false;
    KZGui::AlertModifyReq request;
    request.setint64(KZGui::AlertModifyReqFields::userId, userId);
    request.setint64(KZGui::AlertModifyReqFields::modificationFlags, modificationFlags);
    request.setObjectAccessor(KZGui::AlertModifyReqFields::detail, alertDetail);
    return encodeRequest(tag, request, out, "  alertModifyReqXml : %s ");
}
