#pragma once
// Path helpers of the base library; the delimiter is "/".

#include "platform/base/CYulError.h"

#include <string>

class FXPath {
public:
    static constexpr const char* kDelimiter = "/";

    // Appends `component` to `path` with exactly one delimiter between them.
    // An empty path takes the component as it is. `flags` is accepted for the
    // library's signature; no flag is defined.
    static CYulError Append(std::string& path, const std::string& component, int flags);
    static CYulError RemoveTrailingDelimiter(std::string& path);
    static CYulError AppendTrailingDelimiter(std::string& path);
};
