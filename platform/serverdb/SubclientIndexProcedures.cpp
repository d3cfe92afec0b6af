// Bodies that set the indexing properties of subclients: indexing of a new
// NAS file-system agent's subclients, and the index pruning of a new NDMP
// subclient. A property keeps its history: a changed value ends the current
// row (modified = now) and adds a new current one.

#include "platform/serverdb/ServerConversions.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

int setSubclientProperty(ProcedureCall& call, const DbValue& subclient, const char* name, const DbValue& value,
                         std::string* error) {
    const std::vector<DbValue> params = {subclient, DbValue(name), DbValue(value.asText())};
    int rc = call.execute(
        "UPDATE APP_SubClientProp SET modified = CAST(strftime('%s', 'now') AS INTEGER) "
        "WHERE componentNameId = ?1 AND attrName = ?2 AND modified = 0 AND attrVal IS NOT ?3",
        params);
    if (!rc)
        rc = call.execute(
            "INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
            "SELECT ?1, ?2, 7, ?3, CAST(strftime('%s', 'now') AS INTEGER), 0 WHERE NOT EXISTS "
            "(SELECT 1 FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName = ?2 AND modified = 0)",
            params);
    if (rc) *error = call.error();
    return rc;
}

// "name=number" as the number; anything else fails as the server's conversion does.
bool namedNumber(const DbValue& text, const std::string& name, DbValue* number, std::string* error) {
    const std::string value = text.asText();
    if (value.compare(0, name.size() + 1, name + "=") != 0) {
        *error = "Expected '" + name + "=<number>', got '" + value + "'";
        return false;
    }
    return serverToInt(DbValue(value.substr(name.size() + 1)), number, error);
}

// ?1 "cId=N", ?2 "agentType=N", ?3 the indexing version: every subclient of
// that agent that is not deleted gets it.
ServerProcedureRegistration enableIndex("VQ_EnableSubclientIndex", [](ProcedureCall& call, std::string* error) {
    DbValue client, appType;
    if (!namedNumber(call.args().at(0), "cId", &client, error) ||
        !namedNumber(call.args().at(1), "agentType", &appType, error))
        return 1;
    std::vector<DbRow> subclients;
    if (int rc = call.query("SELECT id FROM APP_Application WHERE clientId = ?1 AND appTypeId = ?2 AND "
                            "(subclientStatus & 4) = 0 ORDER BY id",
                            {client, appType}, &subclients)) {
        *error = call.error();
        return rc;
    }
    for (const DbRow& row : subclients)
        if (int rc = setSubclientProperty(call, row[0], "Subclient Index Version", call.args().at(2), error)) return rc;
    return 0;
});

// ?1 pruning value (the callers pass ''), ?2 pruning type, ?3 subclient.
ServerProcedureRegistration pruneProperty("SetSubclientPruneProperty", [](ProcedureCall& call, std::string* error) {
    const DbValue& subclient = call.args().at(2);
    if (int rc = setSubclientProperty(call, subclient, "Index Pruning Type", call.args().at(1), error)) return rc;
    if (call.args().at(0).asText().empty()) return 0;
    return setSubclientProperty(call, subclient, "Index Pruning Value", call.args().at(0), error);
});

}  // namespace
