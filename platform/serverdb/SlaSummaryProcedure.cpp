// Native body of RptGetSLASummary: the protection counts of the live
// subclients (status bit 4 clear) in view of user ?1, from facts read once.
// A subclient is excluded when its current property "Exclude From SLA"
// holds a value other than "" and "0"; otherwise it is protected when a
// backup of it completed (JMBkpStats status 1) inside the SLA period, the
// last seven days, and not protected when none did. The text ?2 selects
// nothing. One row: o_nProtected, o_nNotProtected, o_nExcluded. A rights
// read that fails fails the call.

#include "platform/security/EvRights.h"
#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <ctime>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr const char* kProcedure = "RptGetSLASummary";
constexpr const char* kExclusionProperty = "Exclude From SLA";
constexpr long long kCompletedBackup = 1;
constexpr long long kSlaPeriodSeconds = 7 * 24 * 3600;

// The first column of every row of `sql`.
int idsOf(ProcedureCall& call, const std::string& sql, const std::vector<DbValue>& params,
          std::unordered_set<long long>* ids, std::string* error) {
    std::vector<DbRow> rows;
    if (int rc = call.query(sql, params, &rows)) {
        *error = call.error();
        return rc;
    }
    for (const DbRow& row : rows) ids->insert(row[0].asInt64());
    return 0;
}

ServerProcedureRegistration slaSummary(kProcedure, [](ProcedureCall& call, std::string* error) {
    if (call.args().empty()) {
        *error = std::string(kProcedure) + " takes a user and a text";
        return -1;
    }
    ListRights rights(call.args()[0].asInt64(), true);
    if (long rc = rights.read(error)) return static_cast<int>(rc);

    std::unordered_set<long long> excluded, backedUp;
    if (int rc = idsOf(call,
                       "SELECT componentNameId FROM APP_SubClientProp WHERE attrName = ?1 AND modified = 0 "
                       "AND ifnull(attrVal, '') NOT IN ('', '0')",
                       {DbValue(kExclusionProperty)}, &excluded, error))
        return rc;
    const long long periodStart = static_cast<long long>(std::time(nullptr)) - kSlaPeriodSeconds;
    if (int rc = idsOf(call, "SELECT DISTINCT appId FROM JMBkpStats WHERE status = ?1 AND servEndDate >= ?2",
                       {DbValue(kCompletedBackup), DbValue(periodStart)}, &backedUp, error))
        return rc;

    std::vector<DbValue> params;
    std::vector<DbRow> subclients;
    if (int rc = call.query("SELECT id, clientId, appTypeId, instance, backupSet FROM APP_Application "
                            "WHERE id > 0 AND (subclientStatus & 4) = 0" +
                                rights.restriction("clientId", &params),
                            params, &subclients)) {
        *error = call.error();
        return rc;
    }
    long long protectedCount = 0, notProtectedCount = 0, excludedCount = 0;
    for (const DbRow& row : subclients) {
        EvCapabilitySet held;
        if (long rc = evCapabilitiesOfNode(rights.facts(),
                                           {EvEntityPath::kLocalHalvornId, row[1].asInt64(), row[2].asInt64(),
                                            row[3].asInt64(), row[4].asInt64(), row[0].asInt64()},
                                           &held, error))
            return static_cast<int>(rc);
        if (!held.visible) continue;
        const long long id = row[0].asInt64();
        if (excluded.count(id))
            ++excludedCount;
        else if (backedUp.count(id))
            ++protectedCount;
        else
            ++notProtectedCount;
    }
    call.result.push_back({DbValue(protectedCount), DbValue(notProtectedCount), DbValue(excludedCount)});
    return 0;
});

}  // namespace
