#include "platform/entity/rows/SubclientPolicyRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace SubclientPolicyRows {

using namespace RowQueries;

namespace {

long long number(unsigned long value) { return static_cast<long long>(value); }

}  // namespace

long addAgentType(DBtran* tran, unsigned long policyId, unsigned long agentType, std::string& error) {
    return execute(tran,
                   "INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, "
                   "created) VALUES (?1, 'SubclientPolicyjOVType', 7, CAST(?2 AS TEXT), "
                   "CAST(strftime('%s', 'now') AS INTEGER))",
                   {number(policyId), number(agentType)}, &error);
}

long agentType(DBtran* tran, unsigned long policyId, std::vector<DbRow>& found, std::string& error) {
    return rows(tran,
                "SELECT attrVal FROM APP_BackupSetProp WHERE componentNameId = ?1 AND attrName = "
                "'SubclientPolicyjOVType' AND modified = 0",
                {number(policyId)}, found, &error);
}

long policySubclient(DBtran* tran, unsigned long policyId, unsigned long clientId, unsigned long agentType,
                     std::vector<DbRow>& found, std::string& error) {
    return rows(tran, "SELECT 1 FROM APP_Application WHERE backupSet = ?1 AND clientId = ?2 AND appTypeId = ?3 LIMIT 1",
                {number(policyId), number(clientId), number(agentType)}, found, &error);
}

long copyProperties(DBtran* tran, unsigned long policyId, unsigned long copyId, std::string& error) {
    return execute(tran,
                   "INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created) "
                   "SELECT ?2, attrName, attrType, attrVal, created FROM APP_BackupSetProp WHERE "
                   "componentNameId = ?1 AND modified = 0 AND attrName NOT IN ('SubclientPolicyjOVType', "
                   "'Subclient Policy Creator Id')",
                   {number(policyId), number(copyId)}, &error);
}

long liveSubclients(DBtran* tran, unsigned long policyId, std::vector<DbRow>& found, std::string& error) {
    return rows(tran,
                "SELECT id, subclientName FROM APP_Application WHERE backupSet = ?1 AND "
                "subclientStatus & 4 = 0 ORDER BY id",
                {number(policyId)}, found, &error);
}

long copySubclientProperties(DBtran* tran, const DbValue& subclientId, unsigned long copyId,
                             const std::string& subclientName, std::string& error) {
    return execute(tran,
                   "INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, "
                   "created) SELECT (SELECT id FROM APP_Application WHERE backupSet = ?2 AND "
                   "subclientName = ?3 AND subclientStatus & 4 = 0), attrName, attrType, attrVal, "
                   "created FROM APP_SubClientProp WHERE componentNameId = ?1 AND modified = 0",
                   {subclientId, number(copyId), subclientName}, &error);
}

long subclients(DBtran* tran, unsigned long policyId, std::vector<DbRow>& found, std::string& error) {
    return rows(tran, "SELECT id FROM APP_Application WHERE backupSet = ?1 ORDER BY id DESC", {number(policyId)}, found,
                &error);
}

long removeProperties(DBtran* tran, unsigned long policyId, std::string& error) {
    return execute(tran, "DELETE FROM APP_BackupSetProp WHERE componentNameId = ?1", {number(policyId)}, &error);
}

long removePolicy(DBtran* tran, unsigned long policyId, std::string& error) {
    return execute(tran, "DELETE FROM APP_BackupSetName WHERE id = ?1", {number(policyId)}, &error);
}

long closeCreator(DBtran* tran, unsigned long policyId, std::string& error) {
    return execute(tran,
                   "UPDATE APP_BackupSetProp SET modified = CAST(strftime('%s', 'now') AS INTEGER) WHERE "
                   "componentNameId = ?1 AND attrName = 'Subclient Policy Creator Id' AND modified = 0",
                   {number(policyId)}, &error);
}

long addCreator(DBtran* tran, unsigned long policyId, unsigned long userId, std::string& error) {
    return execute(tran,
                   "INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, "
                   "attrVal, created) VALUES (?1, 'Subclient Policy Creator Id', 7, CAST(?2 "
                   "AS TEXT), CAST(strftime('%s', 'now') AS INTEGER))",
                   {number(policyId), number(userId)}, &error);
}

long followers(DBtran* tran, unsigned long policyId, const std::string& propertyName, std::vector<DbRow>& found,
               std::string& error) {
    return rows(tran,
                "SELECT componentNameId FROM APP_BackupSetProp WHERE attrName = ?2 AND modified = 0 AND "
                "attrVal = CAST(?1 AS TEXT) ORDER BY componentNameId",
                {number(policyId), propertyName}, found, &error);
}

long orphanedFollowerSubclients(DBtran* tran, unsigned long policyId, const std::string& propertyName,
                                std::vector<DbRow>& found, std::string& error) {
    return rows(tran,
                "SELECT F.id FROM APP_Application F JOIN APP_BackupSetProp B ON B.componentNameId = "
                "F.backupSet AND B.attrName = ?2 AND B.modified = 0 AND B.attrVal = "
                "CAST(?1 AS TEXT) WHERE F.subclientStatus & 12 = 0 AND F.subclientName IN (SELECT "
                "subclientName FROM APP_Application WHERE backupSet = ?1 AND subclientStatus & 4 = 4) AND "
                "F.subclientName NOT IN (SELECT subclientName FROM APP_Application WHERE backupSet = ?1 AND "
                "subclientStatus & 4 = 0) ORDER BY F.id",
                {policyId, propertyName}, found, &error);
}

long touchFollowingBackupSets(DBtran* tran, unsigned long policyId, std::string& error) {
    return execute(tran,
                   "UPDATE APP_BackupSetName SET modified = CAST(strftime('%s', 'now') AS INTEGER) WHERE id IN "
                   "(SELECT A.backupSet FROM APP_SubClientProp P JOIN APP_Application A ON A.id = "
                   "P.componentNameId WHERE P.attrName = 'SubclientPolicyId' AND P.modified = 0 AND "
                   "P.attrVal = CAST(?1 AS TEXT))",
                   {static_cast<long long>(policyId)}, &error);
}

}  // namespace SubclientPolicyRows
