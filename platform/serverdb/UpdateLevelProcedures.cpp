// Bodies of the update-level lookup: a client's install records of the
// package that serves one application type on the client's operating system.

#include "platform/serverdb/ServerConversions.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

int failed(ProcedureCall& call, std::string* error, int rc) {
    *error = call.error();
    return rc;
}

// ?1 application type, ?2 operating system: the package that serves that
// type on that system, at most one row (the map is simPackageAppType).
ServerProcedureRegistration packageOfAppType("simGetPackageIDFromAppType", [](ProcedureCall& call, std::string* error) {
    int rc = call.query("SELECT simPackageID FROM simPackageAppType WHERE appTypeId = ?1 AND simOperatingSystemId = ?2",
                        call.args(), &call.result);
    return rc ? failed(call, error, rc) : 0;
});

// ?1 client, ?2 application type: the client's install records of that
// package, newest first; NULL update lists read "None". A client without
// an APP_Client row asks for the package of operating system 0.
ServerProcedureRegistration patchInfo("getPatchInfo", [](ProcedureCall& call, std::string* error) {
    std::vector<DbRow> rows;
    int rc = call.query("SELECT COALESCE(simOperatingSystemId, 0) FROM APP_Client WHERE id = ?1", {call.args().at(0)},
                        &rows);
    if (rc != 0) return failed(call, error, rc);
    const DbValue os = rows.empty() ? DbValue(0) : rows[0][0];
    if ((rc = call.call("simGetPackageIDFromAppType", {call.args().at(1), os}, &rows)) != 0)
        return failed(call, error, rc);
    DbValue package;
    if (!serverSingleValue(rows, &package, error)) return 1;
    if (package.isNull()) package = DbValue(0);
    rc = call.query(
        "SELECT HighestSP, SpMinorVersion, Baseline, COALESCE(AdditionalPatches, 'None'), "
        "COALESCE(MissingPatches, 'None') FROM simInstalledPackages WHERE ClientId = ?1 AND "
        "simPackageID = ?2 ORDER BY id DESC",
        {call.args().at(0), package}, &call.result);
    return rc ? failed(call, error, rc) : 0;
});

}  // namespace
