#pragma once
// Which traced statements the benchmarks count: every statement run, a
// procedure body's too, and not the programs of the triggers it fires.

#include <sqlite3.h>

#include <cstring>

namespace statement_trace {

// For SQLITE_TRACE_STMT's statement and text: a statement traces its own
// text, or "-- " and its text when it runs inside another's step (a function
// that SQL calls); a trigger's program traces "-- TRIGGER name" instead.
inline bool isStatementRun(void* statement, const void* traced) {
    const char* text = static_cast<const char*>(traced);
    const char* own = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    return own && (text == own || (std::strncmp(text, "-- ", 3) == 0 && std::strcmp(text + 3, own) == 0));
}

}  // namespace statement_trace
