// Native bodies of the compliance jobs' options and of the compliance users.
//
// SchedInsertComplianceJobOptions (the caller, the Qr8ContentIndexing
// ComplianceOptions document) stores the options, as received, as a new
// compliance record (SchedComplianceJobOptions) and answers one row
// (o_ComplianceId, o_searchId 0, o_ErrorCode, o_ErrorString): the record's
// number, or an error that stores nothing. Options that name a policy
// (policyId) are the policy owner's or the administrator's (user 1): a
// policy that does not exist is error 1 with a text, another's the missing
// permission's message (its text the caller's catalogue gives).
//
// Qr8GetComplianceUserList (the caller, a locale read by none, the request)
// answers the enabled users the caller sees: the administrator every one,
// anyone else themselves; each by id with their login, else their name.

#include "catalogue/messages/Common.h"
#include "msg/KzEntities.h"
#include "msg/Qr8ContentIndexing.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

constexpr long long kAdministrator = 1;
constexpr long long kNoSuchPolicy = 1;

int answerRow(ProcedureCall& call, long long complianceId, long long code, const std::string& text) {
    call.result.push_back({DbValue(complianceId), DbValue(0LL), DbValue(code), DbValue(text)});
    return 0;
}

int insertOptions(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& args = call.args();
    Qr8ContentIndexing::ComplianceOptions request;
    if (args.size() != 2 || request.unserialize(args[1].asText()) != 0)
        return *error = "SchedInsertComplianceJobOptions takes a user id and a compliance options document", 1;
    const long long userId = args[0].asInt64();
    const long long policyId = request.getint64(Qr8ContentIndexing::ComplianceOptionsFields::policyId);
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT userId FROM SchedCompliancePolicy WHERE policyId = ?1", {policyId}, &rows))
        return *error = call.error(), rc;
    if (policyId != 0 && rows.empty())
        return answerRow(call, 0, kNoSuchPolicy,
                         "The compliance policy [" + std::to_string(policyId) + "] does not exist.");
    if (policyId != 0 && userId != kAdministrator && rows[0][0].asInt64() != userId)
        return answerRow(call, 0, static_cast<long long>(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION), "");
    if (int rc = call.execute("INSERT INTO SchedComplianceJobOptions (userId, options, created) "
                              "VALUES (?1, ?2, CAST(strftime('%s', 'now') AS INTEGER))",
                              {userId, args[1]}))
        return *error = call.error(), rc;
    std::vector<DbRow> made;
    if (int rc = call.query("SELECT last_insert_rowid()", {}, &made)) return *error = call.error(), rc;
    return answerRow(call, made[0][0].asInt64(), 0, "");
}

int complianceUsers(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& args = call.args();
    if (args.size() != 3) return *error = "Qr8GetComplianceUserList takes a user id, a locale id and a request", 1;
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT id, CASE WHEN login <> '' THEN login ELSE name END FROM UMUsers "
                            "WHERE enabled <> 0 AND (?1 = ?2 OR id = ?1) ORDER BY id",
                            {args[0].asInt64(), kAdministrator}, &rows))
        return *error = call.error(), rc;
    std::vector<KzEntities::UserEntity> users;
    for (const DbRow& row : rows) {
        users.emplace_back();
        users.back().setint64(KzEntities::UserEntityFields::id, row[0].asInt64());
        users.back().setstring(KzEntities::UserEntityFields::name, row[1].asText());
    }
    Qr8ContentIndexing::GetComplianceUsersResp answer;
    answer.setlistobject(Qr8ContentIndexing::GetComplianceUsersRespFields::users, users);
    return call.answerXml(answer, "Qr8GetComplianceUserList", error);
}

ServerProcedureRegistration optionsRegistration("SchedInsertComplianceJobOptions", insertOptions);
ServerProcedureRegistration usersRegistration("Qr8GetComplianceUserList", complianceUsers);

}  // namespace
