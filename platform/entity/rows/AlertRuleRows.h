#pragma once
// The alert rules (NTnotificationRule) and what each keeps beside its row:
// its recipients of four kinds, each a table of its own, its criteria
// (NTSelCriteria), its named properties (NTnotificationProp) and the
// document of the rest of its detail (NTAlertDetailStore). Each call runs
// on `tran` (null: the thread's connection) and answers 0 or the database's
// code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class DBtran;

namespace AlertRuleRows {

// A rule's own columns.
struct Rule {
    int64_t categoryId, alertTypeId;
    std::string name;
    int64_t lastModified;  // Unix seconds
    std::string description;
    int64_t notifTypeMask, ownerId, localeId, status, state;
    std::string entityList;
    unsigned long halvornId;
};
// Adds the rule, its id in `ruleId`.
long addRule(const Rule& rule, long long& ruleId, DBtran* tran, std::string* error);
// Rewrites rule `ruleId`, one revision more.
long rewriteRule(long long ruleId, const Rule& rule, DBtran* tran, std::string* error);
// Whether there is a rule `ruleId`.
long ruleExists(long long ruleId, bool& found, DBtran* tran, std::string* error);
// How many rules other than `ruleId` are named `name`.
long namesakes(long long ruleId, const std::string& name, long long& count, DBtran* tran, std::string* error);
// Rule `ruleId` with the names it refers to (no row when there is none):
// categoryId, category name, alertTypeId, alert type name, notificationName,
// lastModified, description, notifType, notifOwner, owner login, status,
// ruleState, xmlEntityList.
long rule(long long ruleId, std::optional<DbRow>& row, DBtran* tran, std::string* error);
// Removes the rule's recipients, criteria and properties; its document stays.
long removeParts(long long ruleId, DBtran* tran, std::string* error);

// The kinds of recipients: users and user groups by id, directory groups by
// the id of their group, mail addresses by text.
enum class Recipients { Users, UserGroups, DirectoryGroups, MailAddresses };
struct Recipient {
    int64_t id;
    std::string name;
    int64_t escalationLevel;
};
// Adds a recipient of the kind to the rule's list of recipient type
// `recipientType` (0 the main list): its name for a mail address, else its id.
long addRecipient(Recipients kind, long long ruleId, int recipientType, const Recipient& recipient, DBtran* tran,
                  std::string* error);
// The rule's recipients of the kind and recipient type in the order added:
// id (0 for a mail address), escalationLevel, name ('' for an id of no user or group).
long recipients(Recipients kind, long long ruleId, int recipientType, std::vector<DbRow>& found, DBtran* tran,
                std::string* error);

struct Criterion {
    int64_t criteriaId, escalationLevel, reportingOptions, delaySeconds, persistSeconds;
};
long addCriterion(long long ruleId, const Criterion& criterion, DBtran* tran, std::string* error);
// The rule's criteria in the order added: availCriteriaid, esclationLevel,
// reportingOptions, delayTimeSeconds, persistTimeSeconds.
long criteria(long long ruleId, std::vector<DbRow>& found, DBtran* tran, std::string* error);

// Adds a text property of the name to the rule.
long addProperty(long long ruleId, const char* name, const std::string& value, DBtran* tran, std::string* error);
// The rule's values of the property in the order added: attrVal.
long propertyValues(long long ruleId, const char* name, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// A value of the rule's property; `value` stays as it was when it has none.
long propertyValue(long long ruleId, const char* name, std::optional<std::string>& value, DBtran* tran,
                   std::string* error);

// Stores the document of the rule's detail, in place of the one it had.
long storeDetail(long long ruleId, const std::string& document, DBtran* tran, std::string* error);
// The stored document; `document` stays as it was when there is none.
long storedDetail(long long ruleId, std::optional<std::string>& document, DBtran* tran, std::string* error);

}  // namespace AlertRuleRows
