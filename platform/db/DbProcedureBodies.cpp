/*
 * Keeps one process-wide runner in an atomic pointer and forwards procedure calls to it.
 */
#include "platform/db/DbProcedureBodies.h"

#include <atomic>

namespace {
std::atomic<DbProcedureRunner> registeredRunner{nullptr};
}  // namespace

void setDbProcedureRunner(DbProcedureRunner runner) { registeredRunner.store(runner); }

int runDbProcedure(DbConnection& connection, const std::string& name, const std::vector<DbValue>& args,
                   std::unique_ptr<DbResult>* result, std::string* error) {
    // The pointer is loaded once, so the runner tested is the one called even if another thread
    // replaces it meanwhile.
    if (DbProcedureRunner runner = registeredRunner.load()) return runner(connection, name, args, result, error);
    *error = "procedure " + name + " is not defined in this database";
    return -1;
}
