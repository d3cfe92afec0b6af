#pragma once
// Conversions as the server database makes them where SQLite would not
// fail: a text that is not a whole number fails the statement, and a
// single-value subquery that finds two values fails too.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

// `value` as a 32-bit integer: NULL stays NULL; '' is 0; blanks around the
// digits are allowed. Anything else fails with the server's conversion text.
bool serverToInt(const DbValue& value, DbValue* out, std::string* error);

// The one value of a single-value subquery's rows (NULL when there is none);
// two rows fail with the server's text.
bool serverSingleValue(const std::vector<DbRow>& rows, DbValue* out, std::string* error);
