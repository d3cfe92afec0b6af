// Native bodies of the company procedures that change several tables or
// check rights. What a company owns is its App_CompanyEntities rows: by kind,
// 3 clients, 11 media servers (client ids), 17 storage policies (flags bit 1:
// a storage pool), 28 client groups, 35 schedule policies, 158 plans. Its
// users and user groups are the UMUsers rows of its companyId or provider id
// and the UMGroups rows of its provider id. The destructive bodies work only
// on a company marked for deletion and change all of their rows or none.

#include "platform/security/EvCallerFacts.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

constexpr char kScheduledForDeletion[] = "': scheduled for deletion'";

struct Change {
    std::string sql;
    bool counted;  // its changes go into the answer's count
};

// 1 when the company ?1 is marked for deletion (disabled, flags bit 2), 0
// when not; a database error is returned as its status with `marked` unset.
int companyMarked(ProcedureCall& call, long long company, bool* marked) {
    std::vector<DbRow> rows;
    int status = call.query(
        "SELECT EXISTS (SELECT 1 FROM UMDSProviders WHERE id = ?1 AND enabled = 0 AND "
        "(flags & 2) <> 0)",
        {company}, &rows);
    if (status == 0) *marked = rows.at(0).at(0).asInt64() != 0;
    return status;
}

// Runs the changes in one savepoint, in the caller's transaction when there
// is one: all of them or none. `count`, when given, gets the changes of the
// counted ones.
int changeAtomically(ProcedureCall& call, const std::vector<Change>& changes, const std::vector<DbValue>& params,
                     long long* count = nullptr) {
    if (int status = call.execute("SAVEPOINT company_change", {})) return status;
    if (count) *count = 0;
    for (const Change& change : changes) {
        std::vector<DbRow> rows;
        int status = call.execute(change.sql, params);
        if (status == 0 && count && change.counted) status = call.query("SELECT changes()", {}, &rows);
        if (status != 0) {
            call.execute("ROLLBACK TO company_change", {});
            call.execute("RELEASE company_change", {});
            return status;
        }
        if (count && change.counted) *count += rows.at(0).at(0).asInt64();
    }
    return call.execute("RELEASE company_change", {});
}

// A clean-up step that answers errorString, errorCode and a count. A company
// that is not marked, or a database error, is answered with its code and
// text, and nothing is changed.
int cleanupStep(ProcedureCall& call, std::string* error, const std::vector<Change>& changes) {
    const long long company = call.args().at(0).asInt64();
    bool marked = false;
    if (int status = companyMarked(call, company, &marked)) {
        *error = call.error();
        return status;
    }
    long long count = 0;
    int code = marked ? changeAtomically(call, changes, {company}, &count) : 1;
    std::string text = code == 0 ? ""
                       : marked  ? call.error()
                                 : "Company [" + std::to_string(company) + "] is not marked for deletion.";
    call.result.push_back({DbValue(text), DbValue(static_cast<long long>(code)), DbValue(code == 0 ? count : 0)});
    return 0;
}

std::string ownedIds(const char* kinds) {
    return std::string("(SELECT entityId FROM App_CompanyEntities WHERE companyId = ?1 AND entityType IN (") + kinds +
           "))";
}

// ?1 company: its clients and media servers, client groups, plans, storage
// policies and pools get the deletion suffix, and so do the names its
// entity rows record (schedule policies keep theirs there only). rowsUpdated
// counts the entity rows that got it; a name that has it keeps it once.
int updateDeletedCompanyEntityNames(ProcedureCall& call, std::string* error) {
    const std::string suffix = kScheduledForDeletion;
    auto rename = [&](const char* table, const char* kinds) {
        return Change{std::string("UPDATE ") + table + " SET name = name || " + suffix + " WHERE id IN " +
                          ownedIds(kinds) + " AND instr(name, " + suffix + ") = 0",
                      false};
    };
    return cleanupStep(call, error,
                       {rename("APP_Client", "3, 11"),
                        rename("APP_ClientGroup", "28"),
                        rename("App_Plan", "158"),
                        rename("archGroup", "17"),
                        {"UPDATE App_CompanyEntities SET entityName = entityName || " + suffix +
                             " WHERE companyId = ?1 AND entityType IN (3, 11, 17, 28, 35, 158) AND instr(entityName, " +
                             suffix + ") = 0",
                         true}});
}

// ?1 company: its users and user groups, with their memberships, roles,
// entity associations and sessions. The administrator (user 1) stays.
int deleteNonDataBearingEntitiesOfCompany(ProcedureCall& call, std::string* error) {
    const std::string users = "(SELECT id FROM UMUsers WHERE (companyId = ?1 OR umDSproviderId = ?1) AND id <> 1)";
    const std::string groups = "(SELECT id FROM UMGroups WHERE umdsProviderId = ?1)";
    return cleanupStep(call, error,
                       {{"DELETE FROM UMUserGroupMembers WHERE userId IN " + users + " OR groupId IN " + groups, false},
                        {"DELETE FROM UMRoleAssociations WHERE userId IN " + users + " OR groupId IN " + groups, false},
                        {"DELETE FROM UMUserandGroupEntityAssociation WHERE userId IN " + users + " OR groupId IN " +
                             groups + " OR providerId = ?1",
                         false},
                        {"DELETE FROM UMGroupAssociation WHERE groupId IN " + groups, false},
                        {"DELETE FROM UMBrowserSessions WHERE userId IN " + users, false},
                        {"DELETE FROM UMUsers WHERE id IN " + users, true},
                        {"DELETE FROM UMGroups WHERE umdsProviderId = ?1", true}});
}

// ?1 company, ?2 the retire job, ?3 0 for the company's clients or 1 for its
// media-server clients: the job id becomes the current value (decimal, all
// 64 bits) of the company property; the row before it is kept as history.
// The same job again changes nothing.
int updateCompanyPropWithRetireClientJobId(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& args = call.args();
    const long long company = args.at(0).asInt64(), job = args.at(1).asInt64(), kind = args.at(2).asInt64();
    auto answer = [&](long long code) {
        call.result.push_back({DbValue(code)});
        return 0;
    };
    if (kind != 0 && kind != 1) return answer(1);
    bool marked = false;
    if (int status = companyMarked(call, company, &marked)) {
        *error = call.error();
        return status;
    }
    if (!marked) return answer(1);
    const DbValue name(kind == 0 ? "CompanyRetireClientsJobId" : "CompanyRetireBZClientsJobId");
    const std::vector<DbValue> params = {DbValue(company), name, DbValue(std::to_string(job))};
    const char* current = "componentNameId = ?1 AND attrName = ?2 AND modified = 0";
    int status = changeAtomically(
        call,
        {{std::string("UPDATE App_CompanyProp SET modified = CAST(strftime('%s', 'now') AS INTEGER) WHERE ") + current +
              " AND ifnull(attrVal, '') <> ?3",
          false},
         {std::string("INSERT INTO App_CompanyProp (componentNameId, attrName, attrType, attrVal, created, modified, "
                      "attrValInt) SELECT ?1, ?2, 7, ?3, CAST(strftime('%s', 'now') AS INTEGER), 0, 0 WHERE NOT EXISTS "
                      "(SELECT 1 FROM App_CompanyProp WHERE ") +
              current + ")",
          false}},
        params);
    if (status != 0) {
        *error = call.error();
        return status;
    }
    return answer(0);
}

// ?1 the requesting user, ?2 the organisation (a company id) or -1 for the
// user's own: the e-mail addresses of the organisation's users, one row per
// mail domain, to be looked up in the directory just added. Only an
// administrator or a user of that organisation sees them.
int getUsersToMigrateToAD(ProcedureCall& call, std::string* error) {
    const long long user = call.args().at(0).asInt64();
    long long organisation = call.args().at(1).asInt64();
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT companyId FROM UMUsers WHERE id = ?1", {user}, &rows)) {
        *error = call.error();
        return status;
    }
    const long long own = rows.empty() ? 0 : rows[0][0].asInt64();
    EvCallerFacts facts(nullptr, user);
    bool administrator = false;
    if (long failed = evIsAdministrator(facts, &administrator, error)) return static_cast<int>(failed);
    if (organisation == -1) organisation = own;
    if (organisation <= 0 || (organisation != own && !administrator)) return 0;
    int status = call.query(
        "SELECT lower(substr(email, instr(email, '@') + 1)) AS domain, NULL AS ProviderAD, "
        "group_concat(email, ',') AS emailList FROM (SELECT email FROM UMUsers WHERE companyId = ?1 AND id <> 1 AND "
        "instr(email, '@') > 1 ORDER BY id) GROUP BY lower(substr(email, instr(email, '@') + 1)) ORDER BY domain",
        {organisation}, &call.result);
    if (status != 0) *error = call.error();
    return status;
}

ServerProcedureRegistration entityNames("AppUpdateDeletedCompanyEntityNames", updateDeletedCompanyEntityNames);
ServerProcedureRegistration nonDataBearing("AppDeleteNonDataBearingEntitiesOfCompany",
                                           deleteNonDataBearingEntitiesOfCompany);
ServerProcedureRegistration retireJob("AppUpdateCompanyPropWithRetireClientJobId",
                                      updateCompanyPropWithRetireClientJobId);
ServerProcedureRegistration usersToMigrate("AppGetUsersToMigrateToAD", getUsersToMigrateToAD);

}  // namespace
