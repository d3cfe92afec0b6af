// The body of the change-tracking cache refresh (CT_ClientProperties,
// schema/laptop_sync.sql): each client's newest current value of each
// property.

#include "platform/serverdb/ServerProcedures.h"

#include <string>

namespace {

// The newest current property row of its client and name.
const char kNewestCurrent[] =
    "p.modified = 0 AND NOT EXISTS (SELECT 1 FROM APP_ClientProp q WHERE q.componentNameId = p.componentNameId AND "
    "q.attrName = p.attrName AND q.modified = 0 AND q.id > p.id)";

// ?2 non-zero at service start-up: the cache is built afresh; otherwise the
// rows that differ from the current properties are replaced and those of
// properties no longer current dropped. ?1, ?3 to ?6 are not read. One row
// o_exitCode, o_exitMessage.
ServerProcedureRegistration loading("CTClientPropertiesLoading", [](ProcedureCall& call, std::string* error) {
    const bool startUp = call.args().at(1).asInt64() != 0;
    const std::string newest(kNewestCurrent);
    const int status = call.allOrNothing([&] {
        const std::string stale =
            startUp ? std::string("DELETE FROM CT_ClientProperties")
                    : "DELETE FROM CT_ClientProperties WHERE NOT EXISTS (SELECT 1 FROM APP_ClientProp p WHERE "
                      "p.componentNameId = CT_ClientProperties.clientId AND p.attrName = CT_ClientProperties.attrName "
                      "AND p.attrVal IS CT_ClientProperties.attrVal AND " +
                          newest + ")";
        if (int rc = call.execute(stale, {})) return rc;
        return call.execute(
            "INSERT OR REPLACE INTO CT_ClientProperties (clientId, attrName, attrVal) SELECT p.componentNameId, "
            "p.attrName, p.attrVal FROM APP_ClientProp p WHERE " +
                newest +
                " AND NOT EXISTS (SELECT 1 FROM CT_ClientProperties c WHERE c.clientId = p.componentNameId AND "
                "c.attrName = p.attrName AND c.attrVal IS p.attrVal)",
            {});
    });
    if (status) {
        *error = call.error();
        return status;
    }
    call.result = {{DbValue(0LL), DbValue(std::string())}};
    return 0;
});

}  // namespace
