// Native body of the cloud-apps pseudo-client candidates: the clients with a
// cloud-apps agent (134) whose instance is of the instance type asked for,
// each once in id order, among the clients the user may see. The flags
// leave out what is marked deleted: bit 19 (0x80000) the clients, bit 21
// (0x200000) the cloud-apps instances; other bits select nothing. The
// instance type is compared as the server compares a stored text with a
// number: a text that is no number fails the call.

#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerConversions.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

constexpr long long kLiveClients = 0x80000, kLiveInstances = 0x200000;

std::string candidatesSql(long long flags) {
    std::string sql =
        "SELECT a.clientId, (SELECT t.attrVal FROM APP_InstanceProp t WHERE t.componentNameId = a.instance AND "
        "t.attrName = 'Cloud Apps Instance Type' AND t.modified = 0 ORDER BY t.id DESC LIMIT 1) FROM (SELECT DISTINCT "
        "clientId, instance FROM APP_Application WHERE appTypeId = 134 AND instance > 0) a WHERE 1 = 1";
    if (flags & kLiveClients)
        sql +=
            " AND NOT EXISTS (SELECT 1 FROM APP_ClientProp d WHERE d.componentNameId = a.clientId AND d.attrName = "
            "'Deleted' AND d.modified = 0 AND d.attrVal = '1')";
    if (flags & kLiveInstances)
        sql +=
            " AND NOT EXISTS (SELECT 1 FROM APP_InstanceProp d WHERE d.componentNameId = a.instance AND d.attrName "
            "= 'Deleted' AND d.modified = 0 AND d.attrVal = '1')";
    return sql;
}

// ?1 instance type, ?2 user, ?3 flags.
ServerProcedureRegistration cloudAppsPseudoClients("AppGetCloudAppsPseudoClients", [](ProcedureCall& call,
                                                                                      std::string* error) {
    const long long instanceType = call.args().at(0).asInt64();
    ListRights rights(call.args().at(1).asInt64(), true);
    if (long rc = rights.read(error)) return static_cast<int>(rc);
    std::vector<DbValue> params;
    std::vector<DbRow> rows;
    const std::string sql = candidatesSql(call.args().at(2).asInt64()) + rights.restriction("a.clientId", &params) +
                            " ORDER BY a.clientId, a.instance";
    if (int rc = call.query(sql, params, &rows)) {
        *error = call.error();
        return rc;
    }
    for (const DbRow& row : rows) {
        DbValue type;
        if (!serverToInt(row[1], &type, error)) {
            call.result.clear();
            return 1;
        }
        if (type.isNull() || type.asInt64() != instanceType) continue;
        if (call.result.empty() || call.result.back()[0].asInt64() != row[0].asInt64()) call.result.push_back({row[0]});
    }
    return 0;
});

}  // namespace
