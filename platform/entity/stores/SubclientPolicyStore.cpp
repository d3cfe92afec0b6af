#include "platform/entity/stores/SubclientPolicyStore.h"

#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/db/PropertyNames.h"
#include "platform/db/TranWrapper.h"
#include "platform/entity/AppIdInfo.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ApplicationId.h"

namespace SubclientPolicyStore {

namespace {

constexpr const char* kTag = "SubclientPolicyStore";
constexpr unsigned long kPolicyAgent = 1030, kLocalHalvorn = 2;
constexpr const char* kDefaultSubclient = "default";

long long number(unsigned long value) { return static_cast<long long>(value); }

int createIn(DBtran* tran, const std::string& name, unsigned long agentType, unsigned long& policyId,
             std::string& error) {
    ApplicationId identity(kLocalHalvorn, kPolicyClient, kPolicyAgent, KZ_DEFAULT_INSTANCE_NAME, name,
                           kDefaultSubclient, tran);
    if (int rc = identity.createApplicationId(tran)) {
        error = identity.getErrorString(rc);
        return rc == ApplicationId::kApplicationExists ? kPolicyExists : rc;
    }
    AppIdInfo info;
    identity.getAppIdInfo(info);
    policyId = static_cast<unsigned long>(info.backupSetId);
    return static_cast<int>(dbExecute(tran,
                                      "INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, "
                                      "created) VALUES (?1, 'SubclientPolicyjOVType', 7, CAST(?2 AS TEXT), "
                                      "CAST(strftime('%s', 'now') AS INTEGER))",
                                      {number(policyId), number(agentType)}, &error));
}

}  // namespace

bool exists(unsigned long policyId, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    return dbQuery(tran,
                   "SELECT 1 FROM APP_Application WHERE backupSet = ?1 AND clientId = ?2 AND appTypeId = ?3 LIMIT 1",
                   {number(policyId), number(kPolicyClient), number(kPolicyAgent)}, &rows, &error) == 0 &&
           !rows.empty();
}

int create(const std::string& name, unsigned long agentType, unsigned long& policyId, DBtran* tran,
           std::string& error) {
    return wholeOrNothing(tran, kTag, error, [&](DBtran* t) { return createIn(t, name, agentType, policyId, error); });
}

int clone(unsigned long sourceId, const std::string& name, unsigned long& newId, DBtran* tran, std::string& error) {
    if (!exists(sourceId, tran)) {
        error = "the subclient policy " + std::to_string(sourceId) + " does not exist";
        return kEntityNotFound;
    }
    return wholeOrNothing(tran, kTag, error, [&](DBtran* t) -> int {
        std::vector<DbRow> type;
        if (long rc = dbQuery(t,
                              "SELECT attrVal FROM APP_BackupSetProp WHERE componentNameId = ?1 AND attrName = "
                              "'SubclientPolicyjOVType' AND modified = 0",
                              {number(sourceId)}, &type, &error))
            return static_cast<int>(rc);
        const unsigned long agentType = type.empty() ? 0 : static_cast<unsigned long>(type[0][0].asInt64());
        if (int rc = createIn(t, name, agentType, newId, error)) return rc;
        if (long rc = dbExecute(t,
                                "INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created) "
                                "SELECT ?2, attrName, attrType, attrVal, created FROM APP_BackupSetProp WHERE "
                                "componentNameId = ?1 AND modified = 0 AND attrName NOT IN ('SubclientPolicyjOVType', "
                                "'Subclient Policy Creator Id')",
                                {number(sourceId), number(newId)}, &error))
            return static_cast<int>(rc);
        std::vector<DbRow> subclients;
        if (long rc = dbQuery(t,
                              "SELECT id, subclientName FROM APP_Application WHERE backupSet = ?1 AND "
                              "subclientStatus & 4 = 0 ORDER BY id",
                              {number(sourceId)}, &subclients, &error))
            return static_cast<int>(rc);
        for (const DbRow& subclient : subclients) {
            const std::string subclientName = subclient[1].asText();
            std::vector<DbRow> copy;
            if (subclientName != kDefaultSubclient) {
                ApplicationId identity(kLocalHalvorn, kPolicyClient, kPolicyAgent, KZ_DEFAULT_INSTANCE_NAME, name,
                                       subclientName, t);
                if (int rc = identity.createApplicationId(t)) {
                    error = identity.getErrorString(rc);
                    return rc;
                }
            }
            if (long rc = dbExecute(t,
                                    "INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, "
                                    "created) SELECT (SELECT id FROM APP_Application WHERE backupSet = ?2 AND "
                                    "subclientName = ?3 AND subclientStatus & 4 = 0), attrName, attrType, attrVal, "
                                    "created FROM APP_SubClientProp WHERE componentNameId = ?1 AND modified = 0",
                                    {subclient[0], number(newId), subclientName}, &error))
                return static_cast<int>(rc);
        }
        return 0;
    });
}

int remove(unsigned long policyId, DBtran* tran, std::string& error) {
    return wholeOrNothing(tran, kTag, error, [&](DBtran* t) -> int {
        std::vector<DbRow> subclients;
        if (long rc = dbQuery(t, "SELECT id FROM APP_Application WHERE backupSet = ?1 ORDER BY id DESC",
                              {number(policyId)}, &subclients, &error))
            return static_cast<int>(rc);
        for (const DbRow& subclient : subclients) {
            ApplicationId identity(kLocalHalvorn, static_cast<unsigned long>(subclient[0].asInt64()), t);
            if (int rc = identity.removeApplicationId(t)) {
                error = identity.getErrorString(rc);
                return rc;
            }
        }
        if (long rc =
                dbExecute(t, "DELETE FROM APP_BackupSetProp WHERE componentNameId = ?1", {number(policyId)}, &error))
            return static_cast<int>(rc);
        return static_cast<int>(
            dbExecute(t, "DELETE FROM APP_BackupSetName WHERE id = ?1", {number(policyId)}, &error));
    });
}

int setCreatorId(unsigned long policyId, unsigned long userId, DBtran* tran, std::string& error) {
    return wholeOrNothing(tran, kTag, error, [&](DBtran* t) -> int {
        if (long rc = dbExecute(t,
                                "UPDATE APP_BackupSetProp SET modified = CAST(strftime('%s', 'now') AS INTEGER) WHERE "
                                "componentNameId = ?1 AND attrName = 'Subclient Policy Creator Id' AND modified = 0",
                                {number(policyId)}, &error))
            return static_cast<int>(rc);
        return static_cast<int>(dbExecute(t,
                                          "INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, "
                                          "attrVal, created) VALUES (?1, 'Subclient Policy Creator Id', 7, CAST(?2 "
                                          "AS TEXT), CAST(strftime('%s', 'now') AS INTEGER))",
                                          {number(policyId), number(userId)}, &error));
    });
}

int followers(unsigned long policyId, std::vector<unsigned long>& backupSets, DBtran* tran, std::string& error) {
    std::vector<DbRow> rows;
    if (long rc = dbQuery(tran,
                          "SELECT componentNameId FROM APP_BackupSetProp WHERE attrName = ?2 AND modified = 0 AND "
                          "attrVal = CAST(?1 AS TEXT) ORDER BY componentNameId",
                          {number(policyId), kSubclientPolicyProperty}, &rows, &error))
        return static_cast<int>(rc);
    backupSets.clear();
    for (const DbRow& row : rows) backupSets.push_back(static_cast<unsigned long>(row[0].asInt64()));
    return 0;
}

}  // namespace SubclientPolicyStore
