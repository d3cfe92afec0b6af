#pragma once
// Builds the alert service's detail (KZGui::AlertDetail) of one console rule
// request (KZGui::AlertRuleDetail): in create mode every step acts; in
// modify mode the detail starts as the stored one and a step changes its part
// only when the rule's modification flags name it. A step that fails returns
// false and records one localized text.

#include "msg/KZGui.h"
#include "platform/event/EvEvent.h"

#include <string>
#include <vector>

class DBtran;
struct MessageInfo;

class AlertMsgManager {
public:
    // Modification flags of a rule (its field 21): the parts a modify changes.
    enum ModificationFlag : int {
        kNotificationTexts = 0x1,
        kUsers = 0x2,
        kUserGroups = 0x4,
        kEmailRecipients = 0x8,
        kDirectoryGroups = 0x10,
        kEscalatedUsers = 0x20,
        kEscalatedUserGroups = 0x40,
        kEscalatedEmailRecipients = 0x80,
        kEscalatedDirectoryGroups = 0x100,
        kCriteria = 0x200,
        kEntityList = 0x400,
        kAppTypeFilters = 0x800,
        kSecurityAssociations = 0x1000,
        kStatus = 0x2000,
        kEmailRecipientsNew = 0x4000,
        kLocale = 0x8000,
        kSenderName = 0x10000,
        kSenderEmail = 0x20000,
    };
    // Criteria id that stands for every criterion of the alert type.
    static constexpr int kEveryCriterion = 97;

    AlertMsgManager(DBtran& tran, MessageInfo* info);
    virtual ~AlertMsgManager();

    void setModification() { modification = 1; }
    int isModification() const { return modification; }
    void setModificationFlags() { modificationFlags = 0x7F; }
    void setErrorMsg(std::string text);
    void getErrorResponse(std::string& out);

    bool setAlertDetail(KZGui::AlertRuleDetail rule);
    bool isUserAssociationApplicable();

    // Criteria and entity list.
    bool setCriterias(KZGui::AlertRuleDetail rule, KZGui::CriteriaOptions* options, bool escalated);
    bool isValidParamsForCriteria(std::vector<KZGui::AlertCriteriaParam> params, int criteriaId);
    bool doAlertHaveMultipleCriteria(int ruleId);
    bool setXmlEntityList(KZGui::AlertRuleDetail rule);
    bool isValidEntityList(std::string& entityList);
    bool mergeEntitiesList(std::string previous, std::string* list);
    bool excludeFromPreviousEntityList(std::string previous, std::string* list);

    // List item, type, category, status, locale and sender.
    bool setAlertListItem(KZGui::AlertRuleDetail rule);
    bool setTypeAndCategory(int alertTypeId, int criteriaId);
    int fetchAlertTypeFromCriteria(int criteriaId, int alertTypeId);
    bool fetchNameAndCategory(KZGui::IdName& alertType, KZGui::IdName& category);
    bool SetAlertRuleStatusInAlertDetail(KZGui::AlertRuleDetail& rule);
    void setAlertLocale(KZGui::AlertRuleDetail rule);
    void setSenderDetails(KZGui::AlertRuleDetail rule);

    // Recipients, application filters and notification texts.
    bool setUserList(KZGui::AlertRuleDetail rule, bool escalated);
    bool setUserGroupList(KZGui::AlertRuleDetail rule, bool escalated);
    bool setNonOmbrelUserList(KZGui::AlertRuleDetail rule, bool escalated);
    bool setNonOmbrelUserListNew(KZGui::AlertRuleDetail rule);
    bool setAdUserGroupList(KZGui::AlertRuleDetail rule, bool escalated);
    bool setAppTypeFilterList(KZGui::AlertRuleDetail rule);
    bool setNotifMsgs(KZGui::AlertRuleDetail rule);
    bool setNotifMsgs(KZGui::AlertRuleAdvancedDetail advanced);

    // The conversions of the console's rule requests.
    bool convertAlertRuleCreateReqToAlertCreateReq(std::string ruleRequest, std::string& out, MessageInfo* info);
    bool extractAlertRuleCreateReqXml(KZGui::AlertRuleCreateReq request);
    bool getAlertCreateReqXml(std::string& out);
    bool convertAlertRuleModifyReqToAlertModifyReq(std::string ruleRequest, std::string& out, MessageInfo* info);
    bool extractAlertRuleModifyReqXml(KZGui::AlertRuleModifyReq request);
    bool getAlertModifyReqXml(std::string& out);

    EvEvent event;
    KZGui::AlertDetail alertDetail;
    int modificationFlags = 0xFF0;
    int modification = 0;
    DBtran* dbTran;
    int previousNotifTypes = 0;
    int ruleId = 0;
    std::string previousEntityList;
    int userId;
    std::string userName;
    std::string errorMsg;
    bool hasError = false;
    unsigned long long localeId;

private:
    // Whether a step acts: in create mode always, in modify mode when `flag`
    // is set in the rule; otherwise logs `skipped` under `tag` at level 4.
    bool acts(const KZGui::AlertRuleDetail& rule, int flag, const char* tag, const char* skipped) const;
    // Records the localized text of `messageId`; returns false.
    bool recordMessage(unsigned long messageId);
    // A step whose work is not built yet: records a text naming it.
    bool notBuilt(const char* step);
    KZGui::AlertListItem& listItem();
};
