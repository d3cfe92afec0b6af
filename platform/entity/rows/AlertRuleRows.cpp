#include "platform/entity/rows/AlertRuleRows.h"

#include "platform/db/DbSql.h"
#include "platform/entity/rows/RowQueries.h"

namespace AlertRuleRows {

using namespace RowQueries;

namespace {

// The table of a kind of recipient, the row of an entry (rule, id or name,
// level, recipient type) and the read of a list (id, level, name) for rule
// ?1 and recipient type ?2, in the order written.
struct RecipientTable {
    const char* table;
    bool byName;
    const char* insert;
    const char* read;
};

const RecipientTable kUsers{
    "NTnotificationUsers", false,
    "INSERT INTO NTnotificationUsers (NTnotificationID, userId, escalationLevel, recipientType) VALUES (?1, ?2, ?3, "
    "?4)",
    "SELECT r.userId, r.escalationLevel, ifnull(n.login, '') FROM NTnotificationUsers r LEFT JOIN UMUsers n ON "
    "n.id = r.userId WHERE r.NTnotificationID = ?1 AND r.recipientType = ?2 ORDER BY r.rowid"};
const RecipientTable kUserGroups{
    "NTnotificationGroups", false,
    "INSERT INTO NTnotificationGroups (NTnotificationID, groupId, escalationLevel, recipientType) VALUES (?1, ?2, ?3, "
    "?4)",
    "SELECT r.groupId, r.escalationLevel, ifnull(n.name, '') FROM NTnotificationGroups r LEFT JOIN UMGroups n ON "
    "n.id = r.groupId WHERE r.NTnotificationID = ?1 AND r.recipientType = ?2 ORDER BY r.rowid"};
const RecipientTable kDirectoryGroups{
    "NTnotificationExternalGroups", false,
    "INSERT INTO NTnotificationExternalGroups (NTnotificationID, externalGroupId, escalationLevel, recipientType) "
    "VALUES (?1, ?2, ?3, ?4)",
    "SELECT r.externalGroupId, r.escalationLevel, ifnull(n.name, '') FROM NTnotificationExternalGroups r LEFT JOIN "
    "UMGroups n ON n.id = r.externalGroupId WHERE r.NTnotificationID = ?1 AND r.recipientType = ?2 ORDER BY "
    "r.rowid"};
const RecipientTable kMailAddresses{
    "NTnotificationNonOmbrelUsers", true,
    "INSERT INTO NTnotificationNonOmbrelUsers (NTnotificationID, nonOmbrelUserName, escalationLevel, recipientType) "
    "VALUES (?1, ?2, ?3, ?4)",
    "SELECT 0, escalationLevel, nonOmbrelUserName FROM NTnotificationNonOmbrelUsers WHERE NTnotificationID = ?1 AND "
    "recipientType = ?2 ORDER BY rowid"};

const RecipientTable* const kRecipientTables[] = {&kUsers, &kUserGroups, &kDirectoryGroups, &kMailAddresses};

const RecipientTable& tableOf(Recipients kind) { return *kRecipientTables[static_cast<int>(kind)]; }

std::vector<DbValue> ruleValues(const Rule& rule) {
    return {rule.categoryId, rule.alertTypeId, rule.name,   rule.lastModified, rule.description, rule.notifTypeMask,
            rule.ownerId,    rule.localeId,    rule.status, rule.state,        rule.entityList,  rule.halvornId};
}

}  // namespace

long addRule(const Rule& rule, long long& ruleId, DBtran* tran, std::string* error) {
    if (long status =
            execute(tran,
                    "INSERT INTO NTnotificationRule (categoryId, alertTypeId, notificationName, lastModified, "
                    "description, notifType, notifOwner, locale, status, ruleState, xmlEntityList, origHJId) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)",
                    ruleValues(rule), error))
        return status;
    ruleId = dbLastInsertId(tran);
    return 0;
}

long rewriteRule(long long ruleId, const Rule& rule, DBtran* tran, std::string* error) {
    std::vector<DbValue> values = ruleValues(rule);
    values.push_back(ruleId);
    return execute(tran,
                   "UPDATE NTnotificationRule SET categoryId = ?1, alertTypeId = ?2, notificationName = ?3, "
                   "lastModified = ?4, description = ?5, notifType = ?6, notifOwner = ?7, locale = ?8, status = ?9, "
                   "ruleState = ?10, xmlEntityList = ?11, origHJId = ?12, revision = revision + 1 WHERE id = ?13",
                   values, error);
}

long ruleExists(long long ruleId, bool& found, DBtran* tran, std::string* error) {
    return any(tran, "SELECT 1 FROM NTnotificationRule WHERE id = ?1", {ruleId}, found, error);
}

long namesakes(long long ruleId, const std::string& name, long long& count, DBtran* tran, std::string* error) {
    std::optional<long long> counted;
    if (long status =
            firstValue(tran, "SELECT COUNT(*) FROM NTnotificationRule WHERE id <> ?1 AND notificationName = ?2",
                       {ruleId, name}, counted, error))
        return status;
    count = counted.value_or(0);
    return 0;
}

long rule(long long ruleId, std::optional<DbRow>& row, DBtran* tran, std::string* error) {
    return firstRow(tran,
                    "SELECT r.categoryId, ifnull(c.name, ''), r.alertTypeId, ifnull(t.name, ''), r.notificationName, "
                    "r.lastModified, r.description, r.notifType, r.notifOwner, ifnull(u.login, ''), r.status, "
                    "r.ruleState, ifnull(r.xmlEntityList, '') FROM NTnotificationRule r LEFT JOIN NTcategory c ON "
                    "c.id = r.categoryId LEFT JOIN NTAlertType t ON t.id = r.alertTypeId LEFT JOIN UMUsers u ON "
                    "u.id = r.notifOwner WHERE r.id = ?1",
                    {ruleId}, row, error);
}

long removeParts(long long ruleId, DBtran* tran, std::string* error) {
    for (const RecipientTable* recipients : kRecipientTables)
        if (long status =
                execute(tran, std::string("DELETE FROM ") + recipients->table + " WHERE NTnotificationID = ?1",
                        {ruleId}, error))
            return status;
    if (long status = execute(tran, "DELETE FROM NTSelCriteria WHERE ruleId = ?1", {ruleId}, error)) return status;
    return execute(tran, "DELETE FROM NTnotificationProp WHERE componentNameId = ?1", {ruleId}, error);
}

long addRecipient(Recipients kind, long long ruleId, int recipientType, const Recipient& recipient, DBtran* tran,
                  std::string* error) {
    const RecipientTable& recipients = tableOf(kind);
    const DbValue entry = recipients.byName ? DbValue(recipient.name) : DbValue(recipient.id);
    return execute(tran, recipients.insert, {ruleId, entry, recipient.escalationLevel, recipientType}, error);
}

long recipients(Recipients kind, long long ruleId, int recipientType, std::vector<DbRow>& found, DBtran* tran,
                std::string* error) {
    return rows(tran, tableOf(kind).read, {ruleId, recipientType}, found, error);
}

long addCriterion(long long ruleId, const Criterion& criterion, DBtran* tran, std::string* error) {
    return execute(tran,
                   "INSERT INTO NTSelCriteria (availCriteriaid, esclationLevel, ruleId, reportingOptions, "
                   "delayTimeSeconds, persistTimeSeconds) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                   {criterion.criteriaId, criterion.escalationLevel, ruleId, criterion.reportingOptions,
                    criterion.delaySeconds, criterion.persistSeconds},
                   error);
}

long criteria(long long ruleId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran,
                "SELECT availCriteriaid, esclationLevel, reportingOptions, delayTimeSeconds, persistTimeSeconds "
                "FROM NTSelCriteria WHERE ruleId = ?1 ORDER BY id",
                {ruleId}, found, error);
}

long addProperty(long long ruleId, const char* name, const std::string& value, DBtran* tran, std::string* error) {
    return execute(tran,
                   "INSERT INTO NTnotificationProp (componentNameId, attrName, attrType, attrVal) VALUES (?1, ?2, 1, "
                   "?3)",
                   {ruleId, name, value}, error);
}

long propertyValues(long long ruleId, const char* name, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT attrVal FROM NTnotificationProp WHERE componentNameId = ?1 AND attrName = ?2 ORDER BY id",
                {ruleId, name}, found, error);
}

long propertyValue(long long ruleId, const char* name, std::optional<std::string>& value, DBtran* tran,
                   std::string* error) {
    return firstValue(tran, "SELECT attrVal FROM NTnotificationProp WHERE componentNameId = ?1 AND attrName = ?2",
                      {ruleId, name}, value, error);
}

long storeDetail(long long ruleId, const std::string& document, DBtran* tran, std::string* error) {
    return execute(tran, "INSERT OR REPLACE INTO NTAlertDetailStore (ruleId, detail) VALUES (?1, ?2)",
                   {ruleId, document}, error);
}

long storedDetail(long long ruleId, std::optional<std::string>& document, DBtran* tran, std::string* error) {
    return firstValue(tran, "SELECT detail FROM NTAlertDetailStore WHERE ruleId = ?1", {ruleId}, document, error);
}

}  // namespace AlertRuleRows
