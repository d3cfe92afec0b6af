// Native body of VMP_PhysicalDeleteEntity: removes, in one savepoint, the
// discovered entities that are already marked deleted. Flag 1: the
// discovered VM clients (a live "VSA Subclient Id" property) whose live
// "Deleted" property is 1, with their properties and group memberships.
// Flag 2: the discovered client groups (flag 0x8000000, the groups made for
// ESX servers) whose status is 1 (deleted), with their memberships. The row
// answers errorCode 0 and "Success"; a database failure fails the call.

#include "platform/serverdb/ServerProcedures.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr long long kDiscoveredClients = 1, kEsxServerGroups = 2;

constexpr char kDeletedVmClients[] =
    "SELECT p.componentNameId FROM APP_ClientProp p WHERE p.attrName = 'VSA Subclient Id' AND p.modified = 0 AND "
    "EXISTS (SELECT 1 FROM APP_ClientProp d WHERE d.componentNameId = p.componentNameId AND d.attrName = 'Deleted' "
    "AND d.modified = 0 AND d.attrVal = '1')";
constexpr char kDeletedEsxGroups[] = "SELECT id FROM APP_ClientGroup WHERE (flag & 134217728) <> 0 AND status = 1";

// Deletes the rows of every entity `select` finds, statement by statement.
int deleteEach(ProcedureCall& call, const char* select, std::initializer_list<const char*> statements) {
    std::vector<DbRow> found;
    if (int status = call.query(select, {}, &found)) return status;
    for (const DbRow& row : found)
        for (const char* statement : statements)
            if (int status = call.execute(statement, {row[0]})) return status;
    return 0;
}

int physicalDelete(ProcedureCall& call, std::string* error) {
    const long long flags = call.args().empty() ? 0 : call.args()[0].asInt64();
    const int status = call.allOrNothing([&] {
        if (flags & kDiscoveredClients)
            if (int step = deleteEach(
                    call, kDeletedVmClients,
                    {"DELETE FROM APP_ClientGroupAssoc WHERE clientId = ?1",
                     "DELETE FROM APP_ClientProp WHERE componentNameId = ?1", "DELETE FROM APP_Client WHERE id = ?1"}))
                return step;
        if (flags & kEsxServerGroups)
            return deleteEach(call, kDeletedEsxGroups,
                              {"DELETE FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1",
                               "DELETE FROM APP_ClientGroup WHERE id = ?1"});
        return 0;
    });
    if (status) return *error = call.error(), status;
    call.result.push_back({DbValue(0LL), DbValue(std::string("Success"))});
    return 0;
}

ServerProcedureRegistration physicalDeleteRegistration("VMP_PhysicalDeleteEntity", physicalDelete);

}  // namespace
