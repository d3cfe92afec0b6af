#pragma once
// The metrics settings as the tests set and read them, and the lines logged.

#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace metrics_params {

inline void set(const char* name, const std::string& value) { ASSERT_EQ(KZGlobalParam().set(name, value), 0); }
inline void set(const char* name, int value) { ASSERT_EQ(KZGlobalParam().set(name, value), 0); }
// The stored text, none when it is not set.
inline std::optional<std::string> stored(const char* name) {
    std::string value;
    if (KZGlobalParam().get(name, value) != 0) return std::nullopt;
    return value;
}
inline bool logged(const EvLogCapture& log, const std::string& text) {
    for (const EvLogLine& line : log.lines())
        if (line.text == text) return true;
    return false;
}

}  // namespace metrics_params
