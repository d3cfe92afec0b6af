#pragma once
// The bodies of stored procedures and fixed queries are kept by the server
// database, above this layer: it registers the runner that DBtable calls.

#include "platform/db/DbValue.h"

#include <memory>
#include <string>
#include <vector>

class DbConnection;
class DbResult;

// 0 with the body's rows in `result`, or an error code with `error` set.
using DbProcedureRunner = int (*)(DbConnection& connection, const std::string& name, const std::vector<DbValue>& args,
                                  std::unique_ptr<DbResult>* result, std::string* error);

void setDbProcedureRunner(DbProcedureRunner runner);

// Runs the body of `name` through the registered runner; without one it
// fails with -1 and "procedure NAME is not defined in this database".
int runDbProcedure(DbConnection& connection, const std::string& name, const std::vector<DbValue>& args,
                   std::unique_ptr<DbResult>* result, std::string* error);
