#pragma once
// The current-row form of the property tables (componentNameId, attrName,
// attrType, attrVal, created, modified): a row with modified 0 is the
// current value, a closed row keeps the time it was replaced.

#include "platform/db/DbValue.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>

// Makes {type, value} the current property `name` of `owner` in `table`: a
// differing current row is closed, and a row is added when none is current.
// 0, or the database's code with call.error() set.
int setCurrentProperty(ProcedureCall& call, const char* table, const DbValue& owner, const std::string& name,
                       const DbValue& type, const DbValue& value);
