#pragma once
// Builds the alert service's detail (KZGui::AlertDetail) of one console rule
// request (KZGui::AlertRuleDetail): in create mode every step acts; in
// modify mode the detail starts as the stored one and a step changes its part
// only when the rule's modification flags name it. A step that fails returns
// false and records one localized text.

#include "msg/App.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/EntityEnums.h"
#include "platform/event/EvEvent.h"

#include <string>
#include <utility>
#include <vector>

class DBtran;
struct MessageInfo;

namespace alerts {
struct RecipientKind;
template <class Entity>
struct IdRecipientKind;
}  // namespace alerts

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

    // Recipients. List operations: 1 replaces the entries of the level, 3
    // removes the given ones, any other adds those not yet present.
    bool setUserList(KZGui::AlertRuleDetail rule, bool escalated);
    bool setUserGroupList(KZGui::AlertRuleDetail rule, bool escalated);
    bool setNonOmbrelUserList(KZGui::AlertRuleDetail rule, bool escalated);
    bool setNonOmbrelUserListNew(KZGui::AlertRuleDetail rule);
    bool setAdUserGroupList(KZGui::AlertRuleDetail rule, bool escalated);
    // Validators resolve names to ids in place; a directory name (DOMAIN\name)
    // without an id is added through the sharing batch inside the request's
    // transaction.
    bool isValidUserList(std::vector<KzEntities::UserEntity>& users);
    bool isValidUserGroupList(std::vector<KzEntities::UserGroupEntity>& groups);
    bool isValidAdUserGroupList(std::vector<KzEntities::UserGroupEntity>& groups);
    bool fetchUserGroupName(int groupId, std::string& name);
    int removeUserRGroup(int id, int escalationLevel, std::vector<KZGui::IdIdName>* list);
    int removeNonOmbrelUser(std::string address, int escalationLevel);
    // The stored recipients of rule `ruleId` at a level, appended to the detail.
    int getPreviousUserList(int escalationLevel);
    int getPreviousUserGroupList(int escalationLevel);
    int getPreviousAdUserGroupList(int escalationLevel);
    int getPreviousNonOmbrelUserList(int escalationLevel);

    // Application-type filters: entries of type 79 (application type) and 78
    // (application group); an empty filter restricts nothing.
    bool setAppTypeFilterList(KZGui::AlertRuleDetail rule);
    bool isFilterListValid(std::vector<KzEntities::GenericEntity> entities);
    int removeAppTypeFilter(int id, KzEntities::EntityType type);
    std::vector<int> getAllSupportedAppGroups();
    int getPreviousAppTypeFilterList();
    // Notification messages: the normal ones of a rule, the escalated ones of
    // a modify, and the worker of both.
    bool setNotifMsgs(KZGui::AlertRuleDetail rule);
    bool setNotifMsgs(KZGui::AlertRuleAdvancedDetail advanced);
    bool setNotifMsgs(std::vector<KZGui::NotificationType> types, std::vector<int> criteriaIds, int locale,
                      KZGui::NotifMessageContent content, KZGui::RunCommandInfo runCommand, int listOperation,
                      bool escalated);
    // Whether a new rule may name `type`; else its refusal in `description`.
    bool isSuportedNotifType(int type, std::string& description);
    bool fetchDefaultNotifMsg(std::string& text, int locale, int alertTypeId, int notifType, int formatType);
    bool addNotfMsg(KZGui::AlertNotifMsg& message);
    bool deleteNotfMsg(KZGui::AlertNotifMsg& message);
    bool getPreviousNotifMsgs(int alertId, int localeId);
    bool retrieveTokenRuleForAlert();
    KZGui::CmdBrowseInfo ConvertRunCommandInfoToCmdBrowseInfo(KZGui::RunCommandInfo info);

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
    template <class Entity>
    bool setIdRecipients(KZGui::AlertRuleDetail& rule, bool escalated, const alerts::IdRecipientKind<Entity>& kind);
    // Applies one record's operation to the kind's lists: a replace to the
    // record's recipient type, each given entry to the list of its own type.
    void mergeRecipients(const alerts::RecipientKind& kind, int level, int operation, int64_t recipientType,
                         const std::vector<std::pair<KZGui::IdIdName, int64_t>>& given);
    std::vector<KZGui::IdIdName>& recipientList(const alerts::RecipientKind& kind, int64_t recipientType);
    // Adds the directory entries of `share` (users or groups as `user`
    // tells); `added` receives each name the batch answered with its id.
    bool addDirectoryEntries(App::ShareInfo& share, bool user, std::vector<std::pair<std::string, int>>& added);
    // Records `messageId` with `argument`; returns false.
    bool recordMessage(unsigned long messageId, const std::string& argument);
    KZGui::AlertListItem& listItem();
};

// Look-ups by name, outside the request's transaction: 0 with the id found,
// else the fetch's status with `id` 0.
int getUserIdFromLogin(int& id, std::string login);
// A name DOMAIN\name is the group `name` of the directory provider of DOMAIN.
int getUserGroupIdFromName(int& id, std::string name);
// Resolves the token sections of `text` ("<MsgTokSep N,M text MsgTokSep>",
// or its escaped form): a section stays, without its markers and numbers,
// when one of its numbers is in `ids`. The two-argument form resolves the
// escaped sections, then the plain ones. Returns 1.
int processTokenForAlert(std::string& text, std::vector<int> ids, bool escaped);
int processTokenForAlert(std::string& text, std::vector<int> ids);
// Appends the pieces of `text` between separators, empty ones too.
void splitString(std::string text, std::vector<std::string>& out, char separator);
