// The subclient policy of a new backup set. A backup set follows a policy
// only when the policy association request names it, so a new backup set
// follows none: the body checks that it exists and associates nothing.

#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

// ?1 the new backup set.
ServerProcedureRegistration associateNewBackupSet("AppAssociateNewBackupsetToSCP", [](ProcedureCall& call,
                                                                                      std::string* error) {
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT 1 FROM APP_BackupSetName WHERE id = ?1", {call.args().at(0)}, &rows)) {
        *error = call.error();
        return rc;
    }
    if (rows.empty()) {
        *error = "the backup set " + call.args().at(0).asText() + " does not exist";
        return -1;
    }
    return 0;
});

}  // namespace
