// Bodies of the backup-set lookups that SQL cannot say here: they fail as
// the server does where SQLite would take the first of two values or read a
// text as 0, and the tree view asks the rights model which backup sets the
// user may see (sec_getJovObjectsForUser, which fills a temporary table).

#include "platform/db/DbIdList.h"
#include "platform/db/PropertyNames.h"
#include "platform/serverdb/ServerConversions.h"
#include "platform/serverdb/ServerProcedures.h"

#include <strings.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

int failWith(ProcedureCall& call, std::string* error, const std::string& text) {
    call.result.clear();
    *error = text;
    return 1;
}

int queryFailed(ProcedureCall& call, std::string* error, int rc) {
    *error = call.error();
    return rc;
}

// ?1 subclient policy: the backup sets whose current "Associated subclient
// Policy" (a number) is that policy, with the client, application type and
// instance of each one's default subclient; NULL where it has none. The
// Halvorn column has no source and stays NULL.
ServerProcedureRegistration allBackupsets("GetAllBackupsetsForSCP", [](ProcedureCall& call, std::string* error) {
    std::vector<DbRow> associated;
    int rc = call.query(
        "SELECT componentNameId, attrVal FROM APP_BackupSetProp WHERE attrName = ?1 AND attrType = 7 "
        "AND modified = 0 ORDER BY id",
        {kSubclientPolicyProperty}, &associated);
    if (rc != 0) return queryFailed(call, error, rc);
    const long long policy = call.args().at(0).asInt64();
    std::vector<DbRow> rows;
    for (const DbRow& row : associated) {
        DbValue id;
        if (!serverToInt(row[1], &id, error)) return failWith(call, error, *error);
        if (!id.isNull() && id.asInt64() == policy)
            rows.push_back({row[0], DbValue(), DbValue(), DbValue(), DbValue()});
    }
    // Each column is one update over every row: a backup set with two default
    // subclients fails it, and the run reports that error.
    const char* sources[] = {"clientId", "appTypeId", "instance"};
    for (size_t c = 0; c < std::size(sources); ++c)
        for (DbRow& row : rows) {
            std::vector<DbRow> found;
            rc = call.query(std::string("SELECT ") + sources[c] +
                                " FROM APP_Application WHERE backupSet = ?1 AND (subclientStatus & 8) = 8",
                            {row[0]}, &found);
            if (rc != 0) return queryFailed(call, error, rc);
            if (!serverSingleValue(found, &row[2 + c], error)) return failWith(call, error, *error);
        }
    call.result = std::move(rows);
    return 0;
});

// The backup sets of a client's file-system instance that may go under
// policy ?5 (0: under none) and that user ?6 may see; ?1 Halvorn and ?3
// application type select nothing.
ServerProcedureRegistration treeView("GetTreeViewForSCP", [](ProcedureCall& call, std::string* error) {
    const auto& args = call.args();
    std::vector<DbRow> rows;
    // clientId, appTypeId, instance, backupSet, name, subclientStatus, subclient id
    int rc = call.query(
        "SELECT a.clientId, a.appTypeId, a.instance, a.backupSet, b.name, a.subclientStatus, a.id "
        "FROM APP_Application a JOIN APP_BackupSetName b ON b.id = a.backupSet "
        "WHERE a.clientId = ?1 AND a.instance = ?2 AND (a.subclientStatus & 4) = 0 AND (b.status & 128) = 0 "
        "AND a.appTypeId IN (SELECT j.appTypeId FROM APP_JOVName j JOIN APP_jOVType t ON t.type = j.appTypeId "
        "WHERE j.clientId = ?1 AND t.displayName LIKE 'File system') ORDER BY a.id",
        {args.at(1), args.at(3)}, &rows);
    if (rc != 0) return queryFailed(call, error, rc);
    struct Candidate {
        long long backupSet;
        std::string name;
        long long status;
        DbValue systemState, policy;
        std::tuple<long long, long long, long long, long long> key;
    };
    // Each candidate's system-state values and current policy rows, read once for the list.
    std::map<long long, std::vector<DbRow>> systemStates, policies;
    if (!rows.empty()) {
        std::vector<long long> subclients, backupSets;
        for (const DbRow& row : rows) {
            subclients.push_back(row[6].asInt64());
            backupSets.push_back(row[3].asInt64());
        }
        std::vector<DbRow> found;
        if ((rc = call.query("SELECT DISTINCT componentNameId, attrVal FROM APP_SubClientProp WHERE componentNameId "
                             "IN (SELECT value FROM json_each(?1)) AND attrName = 'System State Subclient'",
                             {dbIdList(subclients)}, &found)) != 0)
            return queryFailed(call, error, rc);
        for (const DbRow& value : found) systemStates[value[0].asInt64()].push_back({value[1]});
        if ((rc = call.query("SELECT componentNameId, attrVal FROM APP_BackupSetProp WHERE componentNameId IN "
                             "(SELECT value FROM json_each(?1)) AND attrName = ?2 AND modified = 0 ORDER BY id",
                             {dbIdList(backupSets), kSubclientPolicyProperty}, &found)) != 0)
            return queryFailed(call, error, rc);
        for (const DbRow& value : found) policies[value[0].asInt64()].push_back({value[1]});
    }
    std::vector<Candidate> candidates;
    for (const DbRow& row : rows) {
        Candidate c{row[3].asInt64(), row[4].asText(), row[5].asInt64(), {}, {}, {}};
        c.key = {row[0].asInt64(), row[1].asInt64(), row[2].asInt64(), row[3].asInt64()};
        // Two different system-state values, or two current policy rows, fail the insert: no row.
        DbValue value;
        if (!serverSingleValue(systemStates[row[6].asInt64()], &value, error) ||
            !serverToInt(value, &c.systemState, error))
            return failWith(call, error, *error);
        if (!serverSingleValue(policies[row[3].asInt64()], &value, error) || !serverToInt(value, &c.policy, error))
            return failWith(call, error, *error);
        candidates.push_back(std::move(c));
    }
    // A backup set without a policy that holds an ordinary subclient is left out whole.
    std::set<long long> ordinary;
    for (const Candidate& c : candidates)
        if (c.policy.isNull() && c.status == 0 && (c.systemState.isNull() || c.systemState.asInt64() != 1))
            ordinary.insert(c.backupSet);
    const long long policy = args.at(4).asInt64();
    // The objects the user may see, from the rights model's own body.
    if ((rc = call.execute("CREATE TEMP TABLE IF NOT EXISTS \"#USER_BACKUPSETS\" (clientId INTEGER, appTypeId "
                           "INTEGER, instanceId INTEGER, backupSetId INTEGER, subclientId INTEGER)",
                           {})) != 0 ||
        (rc = call.execute("DELETE FROM temp.\"#USER_BACKUPSETS\"", {})) != 0)
        return queryFailed(call, error, rc);
    std::vector<DbRow> none, seen;
    if ((rc = call.call("sec_getJovObjectsForUser", {args.at(5), 6, 2, 0, "#USER_BACKUPSETS"}, &none)) != 0 ||
        (rc = call.query("SELECT clientId, appTypeId, instanceId, backupSetId FROM temp.\"#USER_BACKUPSETS\"", {},
                         &seen)) != 0) {
        *error = call.error();
        call.execute("DROP TABLE IF EXISTS temp.\"#USER_BACKUPSETS\"", {});
        return rc;
    }
    call.execute("DROP TABLE IF EXISTS temp.\"#USER_BACKUPSETS\"", {});
    std::set<std::tuple<long long, long long, long long, long long>> visible;
    for (const DbRow& s : seen) visible.insert({s[0].asInt64(), s[1].asInt64(), s[2].asInt64(), s[3].asInt64()});
    std::map<long long, std::string> out;  // each backup set once
    for (const Candidate& c : candidates) {
        if (strcasecmp(c.name.c_str(), "Indexing BackupSet") == 0 || ordinary.count(c.backupSet)) continue;
        if (!c.policy.isNull() && c.policy.asInt64() != 0 && (policy == 0 || c.policy.asInt64() != policy)) continue;
        if (!visible.count(c.key)) continue;
        out.emplace(c.backupSet, c.name);
    }
    for (const auto& [id, name] : out) call.result.push_back({DbValue(id), DbValue(name)});
    return 0;
});

}  // namespace
