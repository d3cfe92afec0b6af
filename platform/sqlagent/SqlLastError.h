#pragma once
// The failure of an agent library call: its last error set to the database's
// status `rc` (100 for a row not found, when `rc` is 0) and `text`.

#include "platform/event/KZLastError.h"

#include <string>

// 0, the result of the failed call.
inline int recordSqlFailure(KZLastError& lastError, long rc, const std::string& text) {
    lastError.initialize(rc != 0 ? static_cast<unsigned long>(rc) : 100, KZLE_Error);
    lastError.setText(text.c_str());
    return 0;
}
